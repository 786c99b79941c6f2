// arena.h: headless self-play on the real engine and computer player — the options of
// morva-arena, the games one after another, and the move log they write.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "computer/computer_player.h"
#include "engine/board_display.h"
#include "engine/end_game.h"
#include "engine/game_state.h"
#include "engine/random.h"
#include "settings/game_settings.h"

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

// One placement, as the move log shows it.
struct PlacementRecord {
    int64_t Game = 0;
    int Ply = 0;      // placements of this game so far, this one included
    char Side = 'H';  // 'H' the human, 'C' the computer
    Cell Target;
    Die Placed;      // the die as it was put down
    int Turned = 0;  // dice the placement turned, chains included
};

// What a run reports as it goes; every hook does nothing unless overridden.
class ArenaObserver {
public:
    virtual ~ArenaObserver() = default;
    // The board the die is about to be put on.
    virtual void BeforePlacement(const GameState&, char /*side*/, Cell /*target*/) {}
    virtual void AfterPlacement(const GameState&, const PlacementRecord&) {}
    // After EndGame has updated the records.
    virtual void GameEnded(int64_t /*game*/, const Verdict&, const GameSettings&) {}
};

// Plays games one after another as the board window would: NewGame, placements until
// the board is full, EndGame. The engine draws through this object, which draws nothing
// and never pauses; the computer places its die as soon as it has chosen it.
class Arena final : private BoardDisplay {
public:
    Arena(const ArenaOptions& options, ArenaObserver& observer);

    // Plays the next game. False when the rules refused the human policy's cell, which
    // would be a fault of the policy; Error() then says where.
    bool PlayGame();

    const GameSettings& Settings() const { return TheSettings; }
    const GameState& State() const { return TheState; }
    const std::string& Error() const { return ErrorText; }

private:
    bool HumanMove();
    void ComputerMove();
    void Report(char side, Cell target, const Die& placed);

    void ClearBoardSurface() override {}
    void DrawGrid() override {}
    void DrawCellImage(int, int) override {}
    void ShowBoard() override {}
    // Every turned die is followed by one pause, so the pauses count the turned dice.
    void Pause(int) override { ++Turned; }
    void DrawNextPanelFrame() override {}
    void DrawNextDieFaces() override {}
    void DrawInfoPanel() override {}
    void StartComputerTurn() override { ComputerMove(); }
    void RequestRepaint() override {}
    // No box to show: the verdict is kept for the log.
    void ShowVerdict(const Verdict& verdict) override { LastVerdict = verdict; }

    const int64_t FirstSecond;
    ArenaObserver& Observer;
    GameSettings TheSettings;
    GameState TheState;
    Random TheRandom;
    FixedClock TheClock;  // set before each game
    ComputerPlayer Computer;
    int64_t Game = 0;
    int Ply = 0;
    int Turned = 0;
    std::string ErrorText;
    Verdict LastVerdict;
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
