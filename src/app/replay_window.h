// replay_window.h: CReplayWindow, a recorded game stepped through in a window of its own —
// the board in the game's art, first, back, forward and last by buttons and by the Home,
// Left, Right and End keys, with the move number, whose move it was, the die placed and
// the dice it took — and the record written to a file.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "history/replay_steps.h"

namespace morva {

class CReplayWindow : public QWidget {
public:
    // A top-level window, deleted when closed.
    explicit CReplayWindow(GameRecord record, QWidget* owner = nullptr);

    const ReplaySteps& Steps() const { return Game; }
    // What the window says of the step shown, as it shows it.
    QString StepText() const { return Info->text(); }

    void First();
    void Back();
    void Forward();
    void Last();
    // Asks for a file and writes the record to it.
    void Export();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowStep();

    ReplaySteps Game;
    QLabel* Board = nullptr;
    QLabel* Heading = nullptr;
    QLabel* Info = nullptr;
    QPushButton* FirstButton = nullptr;
    QPushButton* BackButton = nullptr;
    QPushButton* ForwardButton = nullptr;
    QPushButton* LastButton = nullptr;
};

// The words of a record for the player: the level, a side, a result.
QString LevelName(int level);
QString SideName(const GameRecord& record, int colour);
QString ResultText(const GameRecord& record);

// Writes the record's text to `path`, replacing it; false with errno set on failure.
bool ExportRecord(const GameRecord& record, const QString& path);

}  // namespace morva
