// game_record.cpp: a finished game turned into its record.
#include "history/game_record.h"

#include "settings/settings_keys.h"

namespace morva {

GameRecord RecordOfFinishedGame(const GameSettings& rules, const GameState& start,
                                std::vector<RecordedMove> moves, const Verdict& verdict,
                                bool hintUsed, bool undoUsed, int64_t endedAt) {
    GameRecord record;
    record.EndedAt = endedAt;
    for (const RuleSetting& rule : RuleSettings()) record.Rules.*rule.Field = rules.*rule.Field;
    record.PlayerColour = start.HumanColour;
    record.Sides[start.HumanColour] = RecordSide{true, 0};
    record.Sides[start.ComputerColour] = RecordSide{false, rules.ComputerLevel};
    record.OpenedBy = !moves.empty()             ? moves.front().Colour
                      : start.ComputerFirst != 0 ? start.ComputerColour
                                                 : start.HumanColour;
    record.HintUsed = hintUsed;
    record.UndoUsed = undoUsed;
    record.Result = verdict;
    record.Start = GameState{};
    record.Start.HumanColour = start.HumanColour;
    record.Start.ComputerColour = start.ComputerColour;
    record.Start.ComputerFirst = record.OpenedBy == start.HumanColour ? 0 : 1;
    const int side = rules.PanelSize;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) record.Start.At(x, y) = start.At(x, y);
    }
    record.Start.DiceCount = start.DiceCount;
    record.Moves = std::move(moves);
    return record;
}

bool GameRecord::operator==(const GameRecord& other) const {
    if (EndedAt != other.EndedAt || Mode != other.Mode || !(Rules == other.Rules) ||
        !(Sides[White] == other.Sides[White]) || !(Sides[Red] == other.Sides[Red]) ||
        PlayerColour != other.PlayerColour || OpenedBy != other.OpenedBy ||
        HintUsed != other.HintUsed || UndoUsed != other.UndoUsed || !(Result == other.Result) ||
        Grade != other.Grade || Moves != other.Moves || Start.DiceCount != other.Start.DiceCount ||
        Start.HumanColour != other.Start.HumanColour ||
        Start.ComputerColour != other.Start.ComputerColour) {
        return false;
    }
    for (int y = 0; y < MaxBoardSide; ++y) {
        for (int x = 0; x < MaxBoardSide; ++x) {
            if (!(Start.At(x, y) == other.Start.At(x, y))) return false;
        }
    }
    return true;
}

}  // namespace morva
