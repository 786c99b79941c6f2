// arena.h: headless self-play on the real engine and computer player — the games one
// after another, the move log they write, and the whole run of morva-arena.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "arena/check_tally.h"
#include "arena/human_side.h"
#include "arena/options.h"
#include "arena/seats.h"
#include "engine/end_game.h"
#include "engine/game_state.h"
#include "engine/random.h"
#include "settings/game_settings.h"
#include "window/turn_controller.h"

namespace morva {

// One placement as the controller reported it, with its place in the run.
struct PlacementRecord : PlacementReport {
    int64_t Game = 0;
    int Ply = 0;  // placements of this game so far, this one included
};

// What a run reports as it goes; every hook does nothing unless overridden.
class ArenaObserver {
public:
    virtual ~ArenaObserver() = default;
    // A game set up; when the computer opens, its move is chosen but not yet placed.
    virtual void GameStarted(const GameState&, int64_t /*game*/) {}
    // The board the die is about to be put on.
    virtual void BeforePlacement(const GameState&, Side, Cell /*target*/) {}
    virtual void AfterPlacement(const GameState&, const PlacementRecord&) {}
    // After EndGame has updated the records.
    virtual void GameEnded(int64_t /*game*/, const Verdict&, const GameSettings&) {}
};

// How a game ended, and what the next game is set up from.
struct GameEnd {
    Verdict Result;
    uint32_t Generator = 0;     // the game's generator as the game left it
    int32_t ComputerFirst = 0;  // who opened the game
    std::string Record;         // the game's record, in the history's text
};

// Plays games one after another through the board window's own turn controller: the
// human's presses on the cells the first-accepted-cell policy or a human-side level
// picks, its die turned first on the next-dice panel, the steps of each placement, the
// computer's wait and blinking in timer ticks delivered at once. The window it stands for
// draws nothing; a window point is a cell, (x, y) for cell (x, y).
class Arena final : private DrawingNothing<TurnWindow>, private TurnObserver {
public:
    Arena(const ArenaOptions& options, ArenaObserver& observer);

    // Plays the next game. False when the rules refused the human's cell, which would be
    // a fault of the policy or the level; Error() then says where.
    bool PlayGame();

    // Makes game `game` the next that PlayGame plays, set up afresh from a generator in
    // `generator` and in `seat`, as the game before it would have left them.
    void StartFrom(int64_t game, uint32_t generator, const Seat& seat);

    const GameSettings& Settings() const { return TheSettings; }
    const GameState& State() const { return Controller.State(); }
    const std::string& Error() const { return ErrorText; }
    // The last game that ended.
    const GameEnd& LastGame() const { return Ended; }

private:
    bool HumanMove();
    void TakeSeat(const Seat& seat);
    // Delivers the ticks of the running timers until none runs or the game has ended:
    // the placement's steps and the computer's turn.
    void RunTimers();

    std::optional<Cell> CellAtPoint(int mx, int my) const override;
    bool HandlePanelClick(int, int) override { return false; }
    void HoverCell(std::optional<Cell>) override {}
    void ShowCheckPanel(int, int) override {}
    void HideCheckPanel() override {}
    void ShowBoard() override {}
    void BlinkCell(int, int, bool) override {}
    void UpdateWaitBar(int, int) override {}
    void StartTimer(int id, int) override { RunningTimers.insert(id); }
    void StopTimer(int id) override { RunningTimers.erase(id); }
    // No box to show; the verdict comes through GameEnded.
    void ShowMessage(const MessageText&) override {}

    void BeforePlacement(const GameState& state, Side side, Cell target) override;
    void AfterPlacement(const GameState& state, const PlacementReport& report) override;
    void GameRecorded(const GameRecord& record) override;
    void GameEnded(const Verdict& verdict) override;

    const ArenaOptions Options;
    ArenaObserver& Observer;
    GameSettings TheSettings;
    Random TheRandom;
    FixedClock TheClock;  // set before each game
    TurnController Controller;
    std::optional<HumanSidePlayer> Human;  // none for the first-accepted-cell policy
    std::set<int> RunningTimers;           // by id, whichever ids the controller uses
    int64_t Game = 0;
    int Ply = 0;
    bool GameOver = false;
    bool SetUp = false;  // the controller has set up the next game
    GameEnd Ended;
    std::string RecordText;  // of the game that is ending
    std::string ErrorText;
};

// Passes every report on to two observers, the first first.
class ObserverPair final : public ArenaObserver {
public:
    ObserverPair(ArenaObserver& first, ArenaObserver& second) : First(first), Second(second) {}
    void GameStarted(const GameState& state, int64_t game) override;
    void BeforePlacement(const GameState& state, Side side, Cell target) override;
    void AfterPlacement(const GameState& state, const PlacementRecord& record) override;
    void GameEnded(int64_t game, const Verdict& verdict, const GameSettings& settings) override;

private:
    ArenaObserver& First;
    ArenaObserver& Second;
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

// With options.Check, the check report on `out`; 1 after a line on `err` when it holds a
// violation, else 0.
int FinishCheck(const ArenaOptions& options, const CheckTally& tally, std::ostream& out,
                std::ostream& err);

// Begins the file of options.Record afresh, and appends one game's record to it; false after
// a line on `err` when the file cannot be written.
bool BeginRecordFile(const ArenaOptions& options, std::ostream& err);
bool RecordGame(const ArenaOptions& options, const std::string& record, std::ostream& err);

// Plays the whole run with its log on `out`, on options.Jobs threads, and with
// options.Check the check report after it. Returns the exit status: 0, or 1 after a
// one-line message on `err` when a game could not be played to its end or a check failed.
int RunArena(const ArenaOptions& options, std::ostream& out, std::ostream& err);

}  // namespace morva
