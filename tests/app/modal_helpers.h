// modal_helpers.h: answers the modal boxes and dialogs that the code under test opens,
// from the event loop those boxes run.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

namespace morva::test {

struct SeenMessageBox {
    bool Shown = false;
    QString Caption;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
};

// Records and closes the first message box that opens while it lives. Keep it alive
// around the call that opens the box; its timer dies with it.
class MessageBoxAnswerer {
public:
    MessageBoxAnswerer() {
        Poll.setInterval(0);
        QObject::connect(&Poll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            Poll.stop();
            Seen = {true, box->windowTitle(), box->text(), box->icon()};
            box->accept();
        });
        Poll.start();
    }

    SeenMessageBox Seen;

private:
    QTimer Poll;
};

// Records and closes every message box that opens while it lives: its text and its
// informative text.
class MessageBoxCollector {
public:
    MessageBoxCollector() {
        Poll.setInterval(0);
        QObject::connect(&Poll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            Texts.push_back(box->text() + QStringLiteral(" | ") + box->informativeText());
            box->accept();
        });
        Poll.start();
    }

    std::vector<QString> Texts;

private:
    QTimer Poll;
};

// Runs action once the next modal widget other than except is up, with that widget.
class ModalDriver {
public:
    explicit ModalDriver(std::function<void(QWidget*)> action, QWidget* except = nullptr)
        : Answer(std::move(action)), Except(except) {
        Poll.setInterval(0);
        QObject::connect(&Poll, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal == Except) return;
            Poll.stop();
            Answer(modal);
        });
        Poll.start();
    }

private:
    std::function<void(QWidget*)> Answer;
    QWidget* Except;
    QTimer Poll;
};

}  // namespace morva::test
