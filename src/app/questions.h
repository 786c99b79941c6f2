// questions.h: the questions asked before something is lost — a game in progress or the
// records — each with a button that goes on and one that keeps what would be lost.
#pragma once

class QWidget;

namespace morva {

enum class Question {
    NewGame,      // New Game over a game in progress
    Exit,         // Exit over a game in progress that is not kept
    NewSettings,  // the settings dialog's OK, which starts a new game
    ClearRecords  // スコア's クリアする
};

// Asks over owner, under the caption MORVA; true when the player chose
// to go on. Keeping is the default button and Escape's answer.
bool Ask(QWidget* owner, Question question);

}  // namespace morva
