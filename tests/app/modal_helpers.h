// modal_helpers.h: answers the modal boxes and dialogs that the code under test opens,
// from the event loop those boxes run.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>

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
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            timer_.stop();
            Seen = {true, box->windowTitle(), box->text(), box->icon()};
            box->accept();
        });
        timer_.start();
    }

    SeenMessageBox Seen;

private:
    QTimer timer_;
};

// Runs action once the next modal widget other than except is up, with that widget.
class ModalDriver {
public:
    explicit ModalDriver(std::function<void(QWidget*)> action, QWidget* except = nullptr)
        : action_(std::move(action)), except_(except) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal == except_) return;
            timer_.stop();
            action_(modal);
        });
        timer_.start();
    }

private:
    std::function<void(QWidget*)> action_;
    QWidget* except_;
    QTimer timer_;
};

}  // namespace morva::test
