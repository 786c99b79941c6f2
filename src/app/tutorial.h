// tutorial.h: はじめての方へ in the main window — the lessons begun from the first one not
// yet finished, each finished one reported for the options file, the next lesson offered
// after each and the board's aids after the last, the window's title naming the lesson.
#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>

#include "window/lesson_play.h"

namespace morva {

class CTutorial {
public:
    // The window, view, settings and host must outlive the tutorial.
    CTutorial(QMainWindow& window, CBoardView& view, GameSettings& settings, Host& host);

    // Begins with the first lesson after the `finished` ones (the first when all are), or,
    // while a lesson runs, asks whether to leave.
    void Open(int finished);
    // The game in progress and its rules come back; nothing when no lesson runs.
    void Leave();
    bool Running() const { return Play.Running(); }
    // The game in progress as the tutorial found it, to be kept meanwhile.
    const SavedGame& SetAside() const { return Play.SetAside(); }

    // With the number of lessons finished so far, first to last, after each goal reached.
    std::function<void(int)> OnLessonFinished;
    // The player chose the board's aids after the last lesson.
    std::function<void()> OnAidsChosen;
    // The game set aside is back on the board.
    std::function<void()> OnLeft;

private:
    void Start(int lesson);
    // After the goal's move has been shown: the next lesson, or the aids after the last.
    void Offer(int lesson);
    // A question with two buttons, the first the default; true for the first.
    bool Ask(const QString& caption, const QString& text, const QString& yes, const QString& no);

    QMainWindow& Window;
    LessonPlay Play;
    QString WindowTitle;
};

}  // namespace morva
