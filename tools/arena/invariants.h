// invariants.h: what must hold of the board, the dice and the records around every
// placement of an arena game, checked as the games are played and reported as text.
#pragma once

#include <cstdint>
#include <string>

#include "arena/arena.h"
#include "arena/check_tally.h"

namespace morva {

// Hears every game of an arena and checks, at its start, around each placement and at its
// end, what the rules say must hold; each breach is a Violation in Tally(). Draws nothing
// from any generator and changes nothing, so a checked run plays the same games.
class InvariantChecker final : public ArenaObserver {
public:
    // The run's settings, its clock and its seats; the records as the first game finds them.
    explicit InvariantChecker(const ArenaOptions& options);

    void GameStarted(const GameState& state, int64_t game) override;
    void BeforePlacement(const GameState& state, Side side, Cell target) override;
    void AfterPlacement(const GameState& state, const PlacementRecord& record) override;
    void GameEnded(int64_t game, const Verdict& verdict, const GameSettings& settings) override;

    const CheckTally& Tally() const { return Found; }

private:
    void Report(const std::string& what);
    // Every cell of the board and the dice count, in `state` at this moment.
    void CheckBoard(const GameState& state);
    void CheckUnchangedSinceLast(const GameState& state);
    void CheckHumanPlacement(const GameState& state, const PlacementRecord& record);
    void CheckComputerPlacement(const GameState& state, const PlacementRecord& record);
    // Every cell but the target, before and after: which dice turned, and how.
    void CheckCaptures(const GameState& state, const PlacementRecord& record, int32_t mover);
    void CheckRecords(const Verdict& verdict, const GameSettings& settings);

    const GameSettings Rules;
    const int64_t Clock;
    const bool AlternateSeats;
    const int BoardSide;
    GameSettings Records;  // as the last game left them

    CheckTally Found;
    int64_t Game = 0;
    std::string Moment = "start";  // where the game is: "start", a ply's number or "end"
    bool InGame = false;
    int Ply = 0;
    int OpeningDice = 0;
    GameState Last;    // as the last report left it
    GameState Before;  // as the die was offered
    bool Offered = false;
    Cell OfferedCell;
    Side OfferedSide = Side::Human;
    Die Dealt;  // the human's next die as drawn, before the panel turned it
};

}  // namespace morva
