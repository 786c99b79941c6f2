// history_stats.cpp: the counts, the rolling win rate and the best wins of the history.
#include "history/history_stats.h"

#include <map>
#include <utility>

namespace morva {

int LevelOf(const GameRecord& record) {
    const RecordSide& other = record.Sides[record.PlayerColour == White ? Red : White];
    return other.Person ? record.Rules.ComputerLevel : other.Level;
}

std::string RulesOf(const GameSettings& rules) {
    return std::to_string(rules.PanelSize) + " AutoTurn=" + std::to_string(rules.AutoTurn) +
           " NextDiceTurn=" + std::to_string(rules.NextDiceTurn) +
           " SetDiceTurn=" + std::to_string(rules.SetDiceTurn) +
           " StartType=" + std::to_string(rules.StartType);
}

HistoryStats StatsOf(const std::vector<RecordEntry>& records) {
    HistoryStats stats;
    // The last RateWindow results of each level, as a ring.
    std::vector<bool> recent[StatsLevels];
    int recentWins[StatsLevels] = {};
    size_t next[StatsLevels] = {};
    std::map<std::pair<int, std::string>, BestWin> best;
    for (const RecordEntry& entry : records) {
        const GameRecord& game = entry.Summary;
        const int level = LevelOf(game);
        if (level < 0 || level >= StatsLevels) continue;
        ResultCounts& counts = stats.ByLevelAndSize[level][ScoreTableFor(game.Rules.PanelSize)];
        ++counts.Games;
        const bool won = game.Result.Result == Outcome::Win;
        counts.Wins += won;
        counts.Losses += game.Result.Result == Outcome::Lose;
        counts.Draws += game.Result.Result == Outcome::Draw;

        std::vector<bool>& ring = recent[level];
        if (ring.size() < RateWindow) {
            ring.push_back(won);
        } else {
            recentWins[level] -= ring[next[level]];
            ring[next[level]] = won;
            next[level] = (next[level] + 1) % RateWindow;
        }
        recentWins[level] += won;
        stats.RateOverTime[level].push_back(
            {game.EndedAt, static_cast<double>(recentWins[level]) / ring.size()});

        if (!won || game.HintUsed || game.UndoUsed) continue;
        const std::string rules = RulesOf(game.Rules);
        BestWin& kept = best[{level, rules}];
        if (game.Result.Human > kept.Dice) {
            kept = {level, rules, game.Result.Human, game.Rules.PanelSize * game.Rules.PanelSize,
                    game.EndedAt};
        }
    }
    for (auto& [key, win] : best) stats.Best.push_back(std::move(win));
    return stats;
}

}  // namespace morva
