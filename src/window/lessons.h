// lessons.h: the tutorial's lessons — each a small fixed position on the 12 x 12 board with
// the rules it plays by, one goal the human's next move must reach, and the words that
// set the task, explain a move that misses and praise one that reaches it.
#pragma once

#include <span>
#include <vector>

#include "engine/game_state.h"
#include "settings/game_settings.h"

namespace morva {

// A lesson's board side: every lesson fits the smallest window.
constexpr int LessonBoardSide = 12;

// A turn of the next die as the next-dice panel makes it: a spin button, or a click on a
// side face that tips it to the top.
enum class DieTurn { SpinLeft, SpinRight, TipNorth, TipWest, TipSouth, TipEast };

// A move as the human makes it: the die turned, then a press on a cell.
struct LessonMove {
    std::vector<DieTurn> Turns;
    Cell Target;
};

// A cell that must be the human's after the move, showing `Pips` on top unless 0.
struct OwnedCell {
    Cell At;
    int Pips = 0;
};

struct Lesson {
    const char* Title;  // Japanese in the source, translated in the context "Lesson"
    const char* Task;
    const char* Miss;    // why a move that was placed did not reach the goal
    const char* Praise;  // once it has
    int AutoTurn = 0;
    int SetDiceTurn = 0;
    int NextDiceTurn = 0;
    // The position, a row a string from the board's top-left corner, cells apart by
    // spaces: "." empty, W3 a White die showing three pips (R for Red), an arrow after it
    // for its top face's direction (^ up, the default, < left, v down, > right). Its other
    // faces are those of the first orientation row with that top value.
    std::vector<const char*> Rows;
    int NextPips = 1;  // the human's next die, likewise
    int NextDir = DirUp;
    // Every cell listed must be as it says; with none, any placement the rules accept.
    std::vector<OwnedCell> Goal;
    LessonMove Answer;
    // A move that misses: placed and explained, or refused by the rules with their words.
    LessonMove Wrong;
};

// The lessons in the order they are taught.
std::span<const Lesson> Lessons();

// The lesson's position, the human White and to move, the computer Red.
GameState LessonPosition(const Lesson& lesson);
// The rules the lesson plays by on its board; the computer's strength, which it never
// asks for, stays.
void ApplyLessonRules(const Lesson& lesson, GameSettings& settings);
Die TurnedDie(const Die& die, DieTurn turn);
// Whether the position after the human's move reaches the goal.
bool GoalReached(const Lesson& lesson, const GameState& after);

}  // namespace morva
