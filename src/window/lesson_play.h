// lesson_play.h: the tutorial's lessons played on the board window — the game in progress
// and its rules set aside, each lesson's position and rules put on the board, the human's
// move held to the lesson's goal (a miss explained and taken back), and the game and
// rules given back when the tutorial is left. Nothing of a lesson reaches the records.
#pragma once

#include <functional>
#include <optional>

#include "platform/host.h"
#include "settings/game_settings.h"
#include "window/board_view.h"
#include "window/lessons.h"
#include "window/saved_game.h"

namespace morva {

// The box that sets a lesson's task and the one that explains a miss, by their captions.
std::string LessonCaption(int lesson);
const char* MissCaption();

class LessonPlay final : private LessonListener {
public:
    // The view, its settings and its host must outlive the lessons.
    LessonPlay(CBoardView& view, GameSettings& settings, Host& host);

    // Puts the lesson on the board and shows its task; the first lesson of a tutorial
    // sets the game in progress and its rules aside first.
    void Start(int lesson);
    // The game set aside comes back, its rules with it; nothing when no lesson runs.
    void Leave();

    bool Running() const { return Current.has_value(); }
    std::optional<int> CurrentLesson() const { return Current; }
    // The game as it was when the tutorial began, the one to keep meanwhile.
    const SavedGame& SetAside() const { return Held; }

    // Told once a lesson's goal is reached, with the lesson's number; it may start the next
    // lesson or leave, then or later.
    std::function<void(int)> OnLessonReached;

private:
    void LessonPositionSettled() override;
    // The empty cell of the lesson's position that the human's move filled.
    Cell PlacedCell() const;
    void PutOnBoard(const GameState& position);

    CBoardView& View;
    GameSettings& Settings;
    Host& Platform;
    std::optional<int> Current;
    bool Reached = false;
    GameState Position;
    SavedGame Held;
    GameSettings HeldRules;
};

}  // namespace morva
