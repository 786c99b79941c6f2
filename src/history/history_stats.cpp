// history_stats.cpp: the counts, the rolling win rate and the best wins of the history.
#include "history/history_stats.h"

#include <array>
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

HistoryStats StatsOf(const HistoryListing& games) {
    HistoryStats stats;
    // The last RateWindow results of each level, as a ring.
    std::array<bool, RateWindow> recent[StatsLevels] = {};
    int recentGames[StatsLevels] = {};
    int recentWins[StatsLevels] = {};
    size_t next[StatsLevels] = {};
    // By level, then the rules RulesOf names, as numbers: their text is made once a rule set.
    using RulesKey = std::array<int32_t, 5>;
    std::map<std::pair<int, RulesKey>, BestWin> best;
    // Most histories are mostly of one level: room for every game in each, taken as it is
    // touched, saves growing them game by game.
    for (std::vector<RatePoint>& points : stats.RateOverTime) points.reserve(games.Count());
    RecordEntry entry;
    for (size_t i = 0; i < games.Count(); ++i) {
        games.At(i, entry);
        const GameRecord& game = entry.Summary;
        const int level = LevelOf(game);
        if (level < 0 || level >= StatsLevels) continue;
        ResultCounts& counts = stats.ByLevelAndSize[level][ScoreTableFor(game.Rules.PanelSize)];
        ++counts.Games;
        const bool won = game.Result.Result == Outcome::Win;
        counts.Wins += won;
        counts.Losses += game.Result.Result == Outcome::Lose;
        counts.Draws += game.Result.Result == Outcome::Draw;

        if (recentGames[level] == RateWindow) {
            recentWins[level] -= recent[level][next[level]];
        } else {
            ++recentGames[level];
        }
        recent[level][next[level]] = won;
        next[level] = (next[level] + 1) % RateWindow;
        recentWins[level] += won;
        stats.RateOverTime[level].push_back(
            {game.EndedAt, static_cast<double>(recentWins[level]) / recentGames[level]});

        if (!won || game.HintUsed || game.UndoUsed) continue;
        const GameSettings& r = game.Rules;
        BestWin& kept = best[{
            level, RulesKey{r.PanelSize, r.AutoTurn, r.NextDiceTurn, r.SetDiceTurn, r.StartType}}];
        if (game.Result.Human > kept.Dice) {
            if (kept.Rules.empty()) kept.Rules = RulesOf(r);
            kept.Level = level;
            kept.Dice = game.Result.Human;
            kept.Cells = r.PanelSize * r.PanelSize;
            kept.When = game.EndedAt;
        }
    }
    for (auto& [key, win] : best) stats.Best.push_back(std::move(win));
    return stats;
}

}  // namespace morva
