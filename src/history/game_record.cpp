// game_record.cpp: a finished game turned into its record.
#include "history/game_record.h"

#include "settings/settings_keys.h"

namespace morva {

// Packs a finished game into a record and rebuilds the board its moves began on. Rule fields are
// copied through the RuleSettings table, and the start board is kept as a list of its dice, which
// is empty for an empty board. StartPosition puts those dice back and leaves NextDie at its
// default.
GameRecord RecordOfFinishedGame(const GameSettings& rules, const GameState& start,
                                std::vector<RecordedMove> moves, const Verdict& verdict,
                                bool hintUsed, bool undoUsed, int64_t endedAt) {
    GameRecord record;
    record.EndedAt = endedAt;
    for (const RuleSetting& rule : RuleSettings()) record.Rules.*rule.Field = rules.*rule.Field;
    record.PlayerColour = start.HumanColour;
    record.Sides[start.HumanColour] = RecordSide{true, 0};
    record.Sides[start.ComputerColour] = RecordSide{false, rules.ComputerLevel};
    // The first move's colour decides; ComputerFirst counts only for a game without moves. The
    // list has to be read here, before it is moved into the record.
    record.OpenedBy = !moves.empty()             ? moves.front().Colour
                      : start.ComputerFirst != 0 ? start.ComputerColour
                                                 : start.HumanColour;
    record.HintUsed = hintUsed;
    record.UndoUsed = undoUsed;
    record.Result = verdict;
    const int side = rules.PanelSize;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (start.At(x, y).Owner != NoOwner) record.Start.push_back({{x, y}, start.At(x, y)});
        }
    }
    record.Moves = std::move(moves);
    return record;
}

GameState StartPosition(const GameRecord& record) {
    GameState board;
    board.HumanColour = record.PlayerColour;
    board.ComputerColour = record.PlayerColour == White ? Red : White;
    board.ComputerFirst = record.OpenedBy == record.PlayerColour ? 0 : 1;
    for (const StartDie& die : record.Start) board.At(die.At.X, die.At.Y) = die.Placed;
    // The placement rules take a count of 0 for an empty board, so the count must match the dice
    // set above.
    board.DiceCount = static_cast<int32_t>(record.Start.size());
    return board;
}

}  // namespace morva
