// history_stats.h: what the kept games add up to — per computer level and board size the
// games and their results, the win rate of the last games over time per level, and the best
// win per level and rule set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/history_listing.h"

namespace morva {

constexpr int StatsLevels = MaxComputerLevel + 1;
// The win rate at a game is over this many games of its level, the game and those before.
constexpr int RateWindow = 20;

struct ResultCounts {
    int Games = 0;
    int Wins = 0;
    int Losses = 0;
    int Draws = 0;

    // Wins among the games, 0 without games.
    double WinRate() const { return Games == 0 ? 0.0 : static_cast<double>(Wins) / Games; }
};

// The win rate over the last RateWindow games of a level, as it stood after one game.
struct RatePoint {
    int64_t When = 0;
    double Rate = 0;
};

// The best unaided win under one rule set.
struct BestWin {
    int Level = 0;
    std::string Rules;  // the board and rules, as RulesOf says them
    int Dice = 0;
    int Cells = 0;
    int64_t When = 0;
};

struct HistoryStats {
    ResultCounts ByLevelAndSize[StatsLevels][ScoreTableCount];
    std::vector<RatePoint> RateOverTime[StatsLevels];
    std::vector<BestWin> Best;  // by level, then rules
};

// The computer's level in a game: that of the side that is not the player's.
int LevelOf(const GameRecord& record);

// The rules beside the level: "12 AutoTurn=1 NextDiceTurn=1 SetDiceTurn=1 StartType=0".
std::string RulesOf(const GameSettings& rules);

// The games listed, in the order played (the history's order).
HistoryStats StatsOf(const HistoryListing& games);

}  // namespace morva
