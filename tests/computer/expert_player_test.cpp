// expert_player_test.cpp: the searching strength keeps to the strong level's privileges —
// its dice, the candidate lists' cells, the game's generator drawn from the same way —
// and reproduces, and a cancelled search stops at its first look; the hint is always a
// placement the human's rules accept, with an orientation his panel can reach.
#include "computer/expert_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "computer/computer_player.h"
#include "engine/dice.h"
#include "engine/placement_rules.h"
#include "printers.h"
#include "support/played_positions.h"

namespace morva {
namespace {

using testing::PlayedPosition;

// One row of the settings the searches run under. SettingsOf copies Chains into AutoTurn and Rolls
// into SetDiceTurn; the other numbers go to settings of the same meaning.
struct Rules {
    const char* Name;
    int Side;
    int Chains;
    int Rolls;
    int NextDiceTurn;
};

// The rows are filled by position, so the order of the fields in Rules matters. Between them they
// cover the three board sides, chains on and off, and NextDiceTurn at 0, 1 and 2.
constexpr Rules RuleSets[] = {
    {"12, default rules", 12, 1, 1, 1},
    {"12, plain, tips", 12, 0, 0, 2},
    {"16, chains, no turning", 16, 1, 0, 0},
    {"20, default rules", 20, 1, 1, 1},
};
// With four rule sets and three seeds, these four counts give 4 x 4 x 3 = 48 positions at most,
// from boards just opened to well filled ones.
constexpr int PlyCounts[] = {1, 9, 40, 121};

GameSettings SettingsOf(const Rules& rules, int level = ExpertLevel) {
    GameSettings settings;
    settings.PanelSize = rules.Side;
    settings.AutoTurn = rules.Chains;
    settings.SetDiceTurn = rules.Rolls;
    settings.NextDiceTurn = rules.NextDiceTurn;
    settings.ComputerLevel = level;
    return settings;
}

// Check is called with the settings, the position and the seed. An ASSERT inside it returns from
// the check alone, so the walk has to look for the fatal failure itself in order to stop.
template <class Check>
void ForPlayedBoards(Check check) {
    for (const Rules& rules : RuleSets) {
        for (int plies : PlyCounts) {
            for (uint32_t seed = 1; seed <= 3; ++seed) {
                const GameSettings settings = SettingsOf(rules);
                GameState position = PlayedPosition(settings, seed, plies);
                // A full board offers no cell to place on, so the checks may count on at least one
                // empty cell.
                if (BoardIsFull(position, rules.Side)) continue;
                SCOPED_TRACE(std::string(rules.Name) + ", " + std::to_string(plies) +
                             " plies, seed " + std::to_string(seed));
                // A failed check ends the walk: the boards after it would only repeat it.
                ASSERT_NO_FATAL_FAILURE(check(settings, position, seed));
            }
        }
    }
}

// Compares coordinates only, since a record also carries edge distances and a capture count that a
// bare cell has not.
bool ListsHold(const CandidateLists& lists, Cell cell) {
    for (const CandidateList* list :
         {&lists.CaptureCandidates, &lists.ContactCandidates, &lists.OwnSideCandidates,
          &lists.DiagonalCandidates, &lists.ThreatCandidates}) {
        for (const Candidate& record : *list) {
            if (record.X == cell.X && record.Y == cell.Y) return true;
        }
    }
    return false;
}

TEST(ExpertPlayer, PlacesOneOfTheStrongLevelsDiceOnACellTheCandidateListsHold) {
    ForPlayedBoards([](const GameSettings& settings, const GameState& position, uint32_t seed) {
        Random random;
        random.Seed(seed * 7919);
        // The dice are drawn here and handed to the search, so the test knows exactly which ones
        // it was allowed to place.
        const StrongDraws draws = DrawStrongDice(random, position.ComputerColour);
        const ExpertMove move = SearchComputerMove(position, settings, draws);
        const Die* const end = draws.Trials + FaceCount;
        EXPECT_TRUE(move.Placed == draws.Turn || std::find(draws.Trials, end, move.Placed) != end);
        // Sorting the cells depends on the computer's die, so the lists are built with the die the
        // search chose and not with the turn's own.
        CandidateLists lists;
        lists.ClassifyCandidates(position, settings, move.Placed);
        EXPECT_TRUE(ListsHold(lists, move.Target)) << move.Target.X << "," << move.Target.Y;
    });
}

// The outer assertion is needed because a fatal failure ends only ForPlayedBoards; without it the
// test would go on to the empty board.
TEST(ExpertPlayer, DrawsFromTheGameGeneratorExactlyAsTheStrongLevel) {
    ASSERT_NO_FATAL_FAILURE(
        ForPlayedBoards([](const GameSettings& settings, const GameState& position, uint32_t seed) {
            Random strongRandom;
            strongRandom.Seed(seed);
            // Copied before either player moves, so both start from the same generator state and
            // any difference at the end comes from the draws made in between.
            Random expertRandom = strongRandom;
            GameSettings strong = settings;
            strong.ComputerLevel = 2;
            // ChooseComputerMove writes its choice into the state it is given, so each level gets
            // a copy of its own.
            GameState strongState = position;
            GameState expertState = position;
            ComputerPlayer player;
            ASSERT_TRUE(player.ChooseComputerMove(strongState, strong, strongRandom));
            ASSERT_TRUE(player.ChooseComputerMove(expertState, settings, expertRandom));
            EXPECT_EQ(expertRandom.CurrentState(), strongRandom.CurrentState());
        }));
    // Opening an empty board, every level draws the same cell.
    GameSettings settings = SettingsOf(RuleSets[0]);
    GameState empty;
    // Neither generator is seeded, so the comparison relies on two default ones starting alike.
    Random strongRandom;
    Random expertRandom;
    ComputerPlayer player;
    // This copy must be taken before the calls below, because the second one plays on the state
    // named empty itself.
    GameState strongState = empty;
    GameSettings strong = settings;
    strong.ComputerLevel = 2;
    player.ChooseComputerMove(strongState, strong, strongRandom);
    player.ChooseComputerMove(empty, settings, expertRandom);
    EXPECT_EQ(expertRandom.CurrentState(), strongRandom.CurrentState());
    EXPECT_EQ(empty.TargetCell, strongState.TargetCell);
}

TEST(ExpertPlayer, TheSamePositionAndDrawsGiveTheSameMove) {
    ForPlayedBoards([](const GameSettings& settings, const GameState& position, uint32_t seed) {
        Random random;
        random.Seed(seed);
        const StrongDraws draws = DrawStrongDice(random, position.ComputerColour);
        const ExpertMove first = SearchComputerMove(position, settings, draws);
        // Another search, after one on another board, gives it again.
        SearchComputerMove(PlayedPosition(settings, seed + 100, 30), settings, draws);
        // The result of the search in between is dropped; it runs so that anything one search left
        // behind for the next could show up as a different move.
        EXPECT_EQ(SearchComputerMove(position, settings, draws), first);
    });
}

TEST(ExpertPlayer, ACancelledSearchStillGivesAMoveOfItsOwn) {
    ForPlayedBoards([](const GameSettings& settings, const GameState& position, uint32_t seed) {
        Random random;
        random.Seed(seed);
        const StrongDraws draws = DrawStrongDice(random, position.ComputerColour);
        // Already set when the search begins, so a move has to come out even if no work follows
        // the first look.
        const std::atomic<bool> cancelled{true};
        const ExpertMove move = SearchComputerMove(position, settings, draws, {}, &cancelled);
        CandidateLists lists;
        lists.ClassifyCandidates(position, settings, move.Placed);
        EXPECT_TRUE(ListsHold(lists, move.Target));
    });
}

// A cancel set before the playouts start leaves only the first look: no quick game is
// played, so a new game, an undo or the end of the program waits for no search. Among
// these boards the playouts change many moves, so a search that played on would show.
TEST(ExpertPlayer, ACancelledSearchPlaysNoQuickGameForTheComputerOrTheHint) {
    // Keeps the default number of finalists and sets the playouts to zero; the remaining members
    // keep their defaults, so nothing else differs from a full search.
    constexpr ExpertBudget FirstLookAlone{ExpertBudget{}.Finalists, 0};
    const std::atomic<bool> cancelled{true};
    int playoutsChangedTheMove = 0;
    int playoutsChangedTheHint = 0;
    ForPlayedBoards([&](const GameSettings& settings, const GameState& position, uint32_t seed) {
        Random random;
        random.Seed(seed);
        const StrongDraws draws = DrawStrongDice(random, position.ComputerColour);
        const ExpertMove firstLook = SearchComputerMove(position, settings, draws, FirstLookAlone);
        EXPECT_EQ(SearchComputerMove(position, settings, draws, {}, &cancelled), firstLook);
        // The comparison adds 0 or 1, which counts the boards where playing on gives another move.
        playoutsChangedTheMove += SearchComputerMove(position, settings, draws) != firstLook;

        const std::optional<ExpertMove> firstHint =
            SuggestHumanMove(position, settings, FirstLookAlone);
        EXPECT_EQ(SuggestHumanMove(position, settings, {}, &cancelled), firstHint);
        playoutsChangedTheHint += SuggestHumanMove(position, settings) != firstHint;
    });
    // One such board among them all is enough. At zero, the equalities above would hold even for a
    // search that ignored the flag.
    EXPECT_GT(playoutsChangedTheMove, 0);
    EXPECT_GT(playoutsChangedTheHint, 0);
}

// The orientations the panel reaches from a die: spins with 1, spins and tips with 2.
std::vector<Die> PanelReach(const Die& die, int nextDiceTurn) {
    // The list is also the queue: the loop reads its size afresh on each pass and so visits the
    // orientations it has just added. With nextDiceTurn 0 it never runs and the die alone is
    // returned.
    std::vector<Die> reach{die};
    for (size_t i = 0; i < reach.size() && nextDiceTurn > 0; ++i) {
        std::vector<Die> next = {SpinDie(reach[i], 0), SpinDie(reach[i], 1)};
        for (int kind = 0; kind < 4 && nextDiceTurn == 2; ++kind) {
            next.push_back(RollDie(reach[i], kind));
        }
        for (const Die& turned : next) {
            // Skipping known orientations is what ends the loop, as turns lead back to earlier
            // ones; a cube has 24 at most.
            if (std::find(reach.begin(), reach.end(), turned) == reach.end()) {
                reach.push_back(turned);
            }
        }
    }
    return reach;
}

TEST(ExpertHint, SuggestsAPlacementTheRulesAcceptWithAnOrientationThePanelReaches) {
    ForPlayedBoards([](const GameSettings& settings, const GameState& position, uint32_t) {
        const std::optional<ExpertMove> hint = SuggestHumanMove(position, settings);
        // Fatal, because the lines below read through the hint.
        ASSERT_TRUE(hint.has_value());
        const std::vector<Die> reach = PanelReach(position.NextDie, settings.NextDiceTurn);
        EXPECT_NE(std::find(reach.begin(), reach.end(), hint->Placed), reach.end());
        // CheckHumanPlacement takes no die and judges the one in the state, so the suggested
        // orientation is put there first.
        GameState turned = position;
        turned.NextDie = hint->Placed;
        EXPECT_EQ(CheckHumanPlacement(turned, settings, hint->Target.X, hint->Target.Y),
                  Placement::Placed)
            << hint->Target.X << "," << hint->Target.Y;
    });
}

TEST(ExpertHint, NoneOnAFullBoard) {
    GameSettings settings;
    GameState full;
    // 144 is 12 x 12. Only the count is set and no die is laid, so the test relies on fullness
    // being judged by DiceCount.
    full.DiceCount = 144;
    EXPECT_FALSE(SuggestHumanMove(full, settings).has_value());
}

}  // namespace
}  // namespace morva
