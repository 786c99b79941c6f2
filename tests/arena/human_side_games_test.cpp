// human_side_games_test.cpp: whole games with a computer level on the human's side — every
// placement within the human's rules and the panel's turns, and the game's own dice the
// same as with the first-accepted-cell policy.
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "arena/arena.h"
#include "engine/placement_rules.h"

namespace morva {
namespace {

// A die's faces and arrows as one number.
uint32_t KeyOf(const Die& die) {
    uint32_t key = 0;
    for (int face = 0; face < FaceCount; ++face)
        key = key * 32 + die.Value[face] * 4 + die.Dir[face];
    return key;
}

// Whether the panel turns `from` into `to` under NextDiceTurn `turn`: a search through the
// presses it allows.
bool Reachable(const Die& from, const Die& to, int turn) {
    std::unordered_set<uint32_t> seen;
    std::vector<Die> open = {from};
    while (!open.empty()) {
        const Die die = open.back();
        open.pop_back();
        if (die == to) return true;
        if (!seen.insert(KeyOf(die)).second) continue;
        if (turn >= 1) {
            open.push_back(SpinDie(die, SpinCounterClockwise));
            open.push_back(SpinDie(die, SpinClockwise));
        }
        if (turn == 2) {
            for (int kind = RollSouth; kind <= RollWest; ++kind) open.push_back(RollDie(die, kind));
        }
    }
    return false;
}

// Before each placement of the human's side: the cell is one the rules accept for the die
// as it was turned, and the die is one the panel reaches from the die as it was drawn.
class HumanRulesChecker final : public ArenaObserver {
public:
    explicit HumanRulesChecker(const GameSettings& settings) : Settings(settings) {}

    void GameStarted(const GameState& state, int64_t game) override {
        Game = game;
        Drawn = state.NextDie;
    }

    void BeforePlacement(const GameState& state, Side side, Cell target) override {
        if (side != Side::Human) return;
        ++Checked;
        EXPECT_EQ(CheckHumanPlacement(state, Settings, target.X, target.Y), Placement::Placed)
            << Where();
        EXPECT_EQ(state.NextDie.Owner, Drawn.Owner) << Where();
        EXPECT_TRUE(Reachable(Drawn, state.NextDie, Settings.NextDiceTurn))
            << Where() << ": turned beyond NextDiceTurn " << Settings.NextDiceTurn;
        Turned += !(state.NextDie == Drawn);
    }

    // The human's die as drawn: after its own placement a fresh one, after the computer's
    // the same.
    void AfterPlacement(const GameState& state, const PlacementRecord&) override {
        Drawn = state.NextDie;
    }

    int Checked = 0;
    int Turned = 0;

private:
    std::string Where() const {
        return "game " + std::to_string(Game) + ", human move " + std::to_string(Checked);
    }

    const GameSettings& Settings;
    int64_t Game = 0;
    Die Drawn;
};

struct LevelCase {
    int HumanLevel;
    int NextDiceTurn;
};

void PrintTo(const LevelCase& c, std::ostream* out) {
    *out << "human level " << c.HumanLevel << ", NextDiceTurn " << c.NextDiceTurn;
}

class HumanSideGames : public ::testing::TestWithParam<LevelCase> {};

TEST_P(HumanSideGames, KeepToTheHumansRulesAndTurns) {
    const LevelCase level = GetParam();
    struct Run {
        int Size, ComputerLevel, AutoTurn, SetDiceTurn, StartType, GameStart;
    };
    const Run runs[] = {
        {12, 2, 1, 1, 0, 2},
        {12, 3, 0, 0, 1, 0},
        {16, 1, 1, 0, 1, 1},
    };
    for (const Run& run : runs) {
        ArenaOptions options;
        options.Settings.PanelSize = run.Size;
        options.Settings.ComputerLevel = run.ComputerLevel;
        options.Settings.AutoTurn = run.AutoTurn;
        options.Settings.SetDiceTurn = run.SetDiceTurn;
        options.Settings.StartType = run.StartType;
        options.Settings.GameStart = run.GameStart;
        options.Settings.NextDiceTurn = level.NextDiceTurn;
        options.HumanLevel = level.HumanLevel;
        options.Clock = 40 * run.Size + level.HumanLevel;
        HumanRulesChecker checker(options.Settings);
        Arena arena(options, checker);
        for (int game = 0; game < 2; ++game) ASSERT_TRUE(arena.PlayGame()) << arena.Error();
        EXPECT_GE(checker.Checked, run.Size * run.Size - 4) << "two games of the human's moves";
        if (level.NextDiceTurn == 0) {
            EXPECT_EQ(checker.Turned, 0);
        }
    }
}

// What the game's generator alone decides, game by game: who opens, the start dice, and
// every die the human's side is given.
struct GameDraws {
    int32_t ComputerFirst = 0;
    std::vector<Die> StartDice;
    std::vector<Die> HumanDice;

    bool operator==(const GameDraws&) const = default;
};

class DrawRecorder final : public ArenaObserver {
public:
    void GameStarted(const GameState& state, int64_t) override {
        Games.push_back({state.ComputerFirst, {}, {state.NextDie}});
        for (const auto& row : state.Board) {
            for (const Die& die : row) {
                if (die.Owner != NoOwner) Games.back().StartDice.push_back(die);
            }
        }
    }
    void AfterPlacement(const GameState& state, const PlacementRecord& record) override {
        if (record.Mover == Side::Human) Games.back().HumanDice.push_back(state.NextDie);
    }

    std::vector<GameDraws> Games;
};

std::vector<GameDraws> DrawsOf(const ArenaOptions& options, int games) {
    DrawRecorder recorder;
    Arena arena(options, recorder);
    for (int game = 0; game < games; ++game) {
        EXPECT_TRUE(arena.PlayGame()) << arena.Error();
    }
    return recorder.Games;
}

// The human's side draws only from its own generator, so the game's dice come out the
// same whichever level plays it, however far it turns its die: the opener drawn at
// random and the start dice of each later game show that each game left the generator
// where the policy's game left it.
TEST_P(HumanSideGames, LeaveTheGamesDiceAsThePolicyHasThem) {
    const LevelCase level = GetParam();
    ArenaOptions policy;
    policy.Settings.PanelSize = 12;
    policy.Settings.ComputerLevel = 2;
    policy.Settings.GameStart = 2;
    policy.Settings.NextDiceTurn = level.NextDiceTurn;
    policy.Clock = 900 + level.NextDiceTurn;
    ArenaOptions leveled = policy;
    leveled.HumanLevel = level.HumanLevel;
    const std::vector<GameDraws> expected = DrawsOf(policy, 4);
    const std::vector<GameDraws> actual = DrawsOf(leveled, 4);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t game = 0; game < expected.size(); ++game) {
        EXPECT_EQ(actual[game].ComputerFirst, expected[game].ComputerFirst) << "game " << game + 1;
        EXPECT_EQ(actual[game].StartDice, expected[game].StartDice) << "game " << game + 1;
        EXPECT_EQ(actual[game].HumanDice, expected[game].HumanDice) << "game " << game + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryLevelAndTurn, HumanSideGames,
    ::testing::Values(LevelCase{0, 0}, LevelCase{0, 2}, LevelCase{1, 1}, LevelCase{2, 0},
                      LevelCase{2, 1}, LevelCase{2, 2}, LevelCase{3, 0}, LevelCase{3, 1},
                      LevelCase{3, 2}, LevelCase{LookAheadLevel, 0}, LevelCase{LookAheadLevel, 2},
                      LevelCase{MonteCarloLevel, 1}, LevelCase{MonteCarloLevel, 2}),
    [](const ::testing::TestParamInfo<LevelCase>& info) {
        return "Level" + std::to_string(info.param.HumanLevel) + "Turn" +
               std::to_string(info.param.NextDiceTurn);
    });

}  // namespace
}  // namespace morva
