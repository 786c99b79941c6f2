// tutorial.cpp: the tutorial's boxes between lessons and its mark in the window's title.
#include "app/tutorial.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "engine/game_text.h"

namespace morva {
namespace {

// Leads the player through the lessons that Play runs, with a question between one and the next.
// Open starts a lesson or, during the tutorial, offers to end it; when Play reports a goal
// reached, Offer is queued and goes on to Start or Leave. WindowTitle holds the title from before
// the tutorial, which Start extends and Leave puts back.
QString LessonText(const char* source) { return QString::fromUtf8(Translated("Lesson", source)); }

}  // namespace

CTutorial::CTutorial(QMainWindow& window, CBoardView& view, GameSettings& settings, Host& host)
    : Window(window), Play(view, settings, host) {
    Play.OnLessonReached = [this](int lesson) {
        // Lessons count from 0, so finishing lesson 0 reports 1; given to Open later, that number
        // starts the next lesson.
        if (OnLessonFinished) OnLessonFinished(lesson + 1);
        // Once the move that reached the goal has been shown whole.
        QTimer::singleShot(0, &Window, [this, lesson] {
            // The player may have left or changed lessons before the timer fires; the offer is
            // then dropped.
            if (Play.CurrentLesson() == lesson) Offer(lesson);
        });
    };
}

void CTutorial::Open(int finished) {
    if (Running()) {
        if (Ask(QCoreApplication::translate("Tutorial", "はじめての方へ"),
                QCoreApplication::translate("Tutorial",
                                            "はじめての方へを終わって、ゲームに戻りますか？"),
                QCoreApplication::translate("Tutorial", "ゲームに戻る"),
                QCoreApplication::translate("Tutorial", "続ける"))) {
            Leave();
        }
        return;
    }
    // Saved before Start adds a caption, so captions do not pile up from lesson to lesson.
    WindowTitle = Window.windowTitle();
    const int count = static_cast<int>(Lessons().size());
    // Once every lesson is finished, the tutorial begins again at the first.
    Start(finished < count ? finished : 0);
}

void CTutorial::Leave() {
    if (!Running()) return;
    Play.Leave();
    Window.setWindowTitle(WindowTitle);
    if (OnLeft) OnLeft();
}

void CTutorial::Start(int lesson) {
    Window.setWindowTitle(WindowTitle + " - " + QString::fromStdString(LessonCaption(lesson)));
    Play.Start(lesson);
}

void CTutorial::Offer(int lesson) {
    const Lesson& done = Lessons()[static_cast<std::size_t>(lesson)];
    const QString praise = LessonText(done.Praise) + "\n\n";
    if (lesson + 1 < static_cast<int>(Lessons().size())) {
        if (Ask(QCoreApplication::translate("Tutorial", "よくできました"),
                praise + QCoreApplication::translate("Tutorial", "次のレッスンに進みますか？"),
                QCoreApplication::translate("Tutorial", "次のレッスンへ"),
                QCoreApplication::translate("Tutorial", "終わる"))) {
            Start(lesson + 1);
        } else {
            Leave();
        }
        return;
    }
    const bool aids =
        Ask(QCoreApplication::translate("Tutorial", "よくできました"),
            praise + QCoreApplication::translate("Tutorial",
                                                 "これで全部のレッスンが終わりました。\n\n"
                                                 "置ける場所と返せるサイコロを盤に表示しますか？\n"
                                                 "（ｵﾌﾟｼｮﾝ の 詳細設定 で、いつでも変えられます）"),
            QCoreApplication::translate("Tutorial", "表示する"),
            QCoreApplication::translate("Tutorial", "表示しない"));
    // The tutorial is left whatever the answer, and OnLeft has run before OnAidsChosen is called.
    Leave();
    if (aids && OnAidsChosen) OnAidsChosen();
}

bool CTutorial::Ask(const QString& caption, const QString& text, const QString& yes,
                    const QString& no) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, &Window);
    QPushButton* first = box.addButton(yes, QMessageBox::AcceptRole);
    box.addButton(no, QMessageBox::RejectRole);
    box.setDefaultButton(first);
    box.exec();
    // Without a window manager nobody hands the keyboard back once the box is gone.
    Window.activateWindow();
    // Dismissing the box without choosing the first button counts as no.
    return box.clickedButton() == first;
}

}  // namespace morva
