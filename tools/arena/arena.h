// arena.h: headless self-play on the real engine and computer player — the options of
// morva-arena, the games one after another, and the move log they write.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/end_game.h"
#include "engine/game_state.h"
#include "engine/random.h"
#include "settings/game_settings.h"
#include "window/turn_controller.h"

namespace morva {

struct ArenaOptions {
    GameSettings Settings;  // the defaults, with the play settings the options name
    int64_t Games = 1;
    int64_t Clock = 0;   // the clock reads Clock + g - 1 while game g is set up
    bool Moves = false;  // log every placement
};

// Reads argv[1..argc-1]. On a bad option returns false and sets `error` to one line that
// names it.
bool ParseArenaOptions(int argc, const char* const* argv, ArenaOptions& options,
                       std::string& error);

// One placement as the controller reported it, with its place in the run.
struct PlacementRecord : PlacementReport {
    int64_t Game = 0;
    int Ply = 0;  // placements of this game so far, this one included
};

// What a run reports as it goes; every hook does nothing unless overridden.
class ArenaObserver {
public:
    virtual ~ArenaObserver() = default;
    // The board the die is about to be put on.
    virtual void BeforePlacement(const GameState&, Side, Cell /*target*/) {}
    virtual void AfterPlacement(const GameState&, const PlacementRecord&) {}
    // After EndGame has updated the records.
    virtual void GameEnded(int64_t /*game*/, const Verdict&, const GameSettings&) {}
};

// Plays games one after another through the board window's own turn controller: the
// human's presses on the cells the first-accepted-cell policy picks, the computer's wait
// and blinking in timer ticks delivered at once. The window it stands for draws nothing
// and never pauses; a window point is a cell, (x, y) for cell (x, y).
class Arena final : private TurnWindow, private TurnObserver {
public:
    Arena(const ArenaOptions& options, ArenaObserver& observer);

    // Plays the next game. False when the rules refused the human policy's cell, which
    // would be a fault of the policy; Error() then says where.
    bool PlayGame();

    const GameSettings& Settings() const { return TheSettings; }
    const GameState& State() const { return Controller.State(); }
    const std::string& Error() const { return ErrorText; }

private:
    bool HumanMove();
    // Delivers the ticks of the running timers until none runs or the game has ended:
    // the computer's turn.
    void RunTimers();

    void ClearBoardSurface() override {}
    void DrawGrid() override {}
    void DrawCellImage(int, int, const Die&) override {}
    void ShowBoard() override {}
    void Pause(int) override {}
    void DrawNextPanelFrame() override {}
    void DrawNextDieFaces() override {}
    void DrawInfoPanel() override {}
    void RequestRepaint() override {}
    std::optional<Cell> CellAtPoint(int mx, int my) const override;
    bool HandlePanelClick(int, int) override { return false; }
    void HoverCell(std::optional<Cell>) override {}
    void ShowCheckPanel(int, int) override {}
    void HideCheckPanel() override {}
    void BlinkCell(int, int, bool) override {}
    void UpdateWaitBar(int, int) override {}
    void StartTimer(int id, int) override { TimerRunning[id] = true; }
    void StopTimer(int id) override { TimerRunning[id] = false; }
    // No box to show; the verdict comes through GameEnded.
    void ShowMessage(const MessageText&) override {}

    void BeforePlacement(const GameState& state, Side side, Cell target) override;
    void AfterPlacement(const GameState& state, const PlacementReport& report) override;
    void GameEnded(const Verdict& verdict) override;

    const int64_t FirstSecond;
    ArenaObserver& Observer;
    GameSettings TheSettings;
    Random TheRandom;
    FixedClock TheClock;  // set before each game
    TurnController Controller;
    bool TimerRunning[2] = {false, false};  // by timer id
    int64_t Game = 0;
    int Ply = 0;
    bool GameOver = false;
    std::string ErrorText;
};

// Writes the move log: with `moves` one line per placement, and a line after each game.
class MoveLog final : public ArenaObserver {
public:
    MoveLog(std::ostream& out, bool moves) : Out(out), Moves(moves) {}
    void AfterPlacement(const GameState&, const PlacementRecord& record) override;
    void GameEnded(int64_t game, const Verdict& verdict, const GameSettings&) override;

private:
    std::ostream& Out;
    const bool Moves;
};

// "records <Versus> <Win> <Lose> <Even>", then a "score" line per non-empty entry.
void WriteRecords(std::ostream& out, const GameSettings& settings);

// Plays the whole run with its log on `out`. Returns the exit status: 0, or 1 after a
// one-line message on `err` when a game could not be played to its end.
int RunArena(const ArenaOptions& options, std::ostream& out, std::ostream& err);

}  // namespace morva
