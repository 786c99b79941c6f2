// modal_helpers.h: answers the modal boxes and dialogs that the code under test opens,
// from the event loop those boxes run.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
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

// Answers the first question box that opens while it lives, with the button that goes on
// or the one that keeps, and remembers what it asked and offered.
class QuestionAnswerer {
public:
    explicit QuestionAnswerer(bool goOn) {
        Poll.setInterval(0);
        QObject::connect(&Poll, &QTimer::timeout, [this, goOn] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || box->icon() != QMessageBox::Question) return;
            Poll.stop();
            Text = box->text();
            Caption = box->windowTitle();
            QAbstractButton* goOnButton = nullptr;
            QAbstractButton* keepButton = nullptr;
            for (QAbstractButton* button : box->buttons()) {
                const QMessageBox::ButtonRole role = box->buttonRole(button);
                if (role == QMessageBox::AcceptRole) goOnButton = button;
                if (role == QMessageBox::RejectRole) keepButton = button;
            }
            // The box and its buttons are gone once answered: only their words are kept.
            if (goOnButton != nullptr) GoOnText = goOnButton->text();
            if (keepButton != nullptr) KeepText = keepButton->text();
            KeepIsDefault = keepButton != nullptr &&
                            static_cast<QAbstractButton*>(box->defaultButton()) == keepButton;
            KeepIsEscape = keepButton != nullptr && box->escapeButton() == keepButton;
            QAbstractButton* answer = goOn ? goOnButton : keepButton;
            if (answer == nullptr) {
                box->reject();
                return;
            }
            answer->click();
        });
        Poll.start();
    }

    bool Asked() const { return Text.has_value(); }

    std::optional<QString> Text;
    QString Caption;
    std::optional<QString> GoOnText;
    std::optional<QString> KeepText;
    bool KeepIsDefault = false;
    bool KeepIsEscape = false;

private:
    QTimer Poll;
};

}  // namespace morva::test
