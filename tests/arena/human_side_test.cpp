// human_side_test.cpp: the panel turns a human-side level may make, the computer's die it
// assumes, and its choices against the computer's own levels with the colours exchanged.
#include "arena/human_side.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "arena/arena.h"
#include "arena/die_turns.h"
#include "computer/computer_player.h"
#include "engine/captures.h"
#include "support/board_text.h"

namespace morva {

inline void PrintTo(const Cell& cell, std::ostream* out) {
    *out << "(" << cell.X << ", " << cell.Y << ")";
}

namespace {

using testing::LoadBoard;
using testing::MakeDie;

// A die's faces and arrows as one number.
uint32_t KeyOf(const Die& die) {
    uint32_t key = 0;
    for (int face = 0; face < FaceCount; ++face)
        key = key * 32 + die.Value[face] * 4 + die.Dir[face];
    return key;
}

// Every die the panel reaches from `die` with spins and tips, and the fewest presses to it.
std::map<uint32_t, int> PressesFrom(const Die& die) {
    std::map<uint32_t, int> presses = {{KeyOf(die), 0}};
    std::vector<Die> frontier = {die};
    for (int depth = 1; !frontier.empty(); ++depth) {
        std::vector<Die> next;
        for (const Die& from : frontier) {
            const Die turned[6] = {SpinDie(from, 0), SpinDie(from, 1), RollDie(from, 0),
                                   RollDie(from, 1), RollDie(from, 2), RollDie(from, 3)};
            for (const Die& to : turned) {
                if (presses.emplace(KeyOf(to), depth).second) next.push_back(to);
            }
        }
        frontier = next;
    }
    return presses;
}

TEST(TurnedToTop, ReachesATopValueOnlyAsTheTurnAllowsAndByTheFewestPresses) {
    Random random;
    random.Seed(2024);
    for (int trial = 0; trial < 12; ++trial) {
        const Die die = RandomDie(random, trial % 2);
        const std::map<uint32_t, int> presses = PressesFrom(die);
        for (int turn = 0; turn <= 2; ++turn) {
            for (int top = 0; top < FaceCount; ++top) {
                const std::optional<Die> turned = TurnedToTop(die, top, turn);
                if (top == die.Top()) {
                    EXPECT_EQ(turned, die) << "no press for the top it shows";
                    continue;
                }
                if (turn < 2) {
                    EXPECT_EQ(turned, std::nullopt) << "spins keep the top, turn " << turn;
                    continue;
                }
                ASSERT_TRUE(turned.has_value()) << "top " << top;
                EXPECT_EQ(turned->Top(), top);
                EXPECT_EQ(turned->Owner, die.Owner);
                const auto found = presses.find(KeyOf(*turned));
                ASSERT_NE(found, presses.end()) << "a die the panel cannot reach";
                // A side face is one tip from the top, the bottom face two.
                EXPECT_EQ(found->second, top == die.Value[FaceBottom] ? 2 : 1) << "top " << top;
            }
        }
    }
}

// Without chains and rolls, so that each board shows plain runs; the human White.
GameSettings PlainRules(int nextDiceTurn = 1) {
    GameSettings settings;
    settings.AutoTurn = 0;
    settings.SetDiceTurn = 0;
    settings.NextDiceTurn = nextDiceTurn;
    return settings;
}

TEST(AssumedComputerDie, ShowsTheTopValueThatWouldCaptureTheMost) {
    struct Case {
        const char* Name;
        std::initializer_list<const char*> Rows;
        int Pips;  // the top value expected, as pips
    };
    const Case cases[] = {
        {"nothing captures: one pip", {"", ". . R5 R2", ". W3"}, 1},
        {"the one top value that captures", {". W1 R4"}, 4},
        {"two dice beat one", {". W1 R4", ". W1 W1 R2"}, 2},
        {"the lowest of equal counts", {". W1 R5", "", ". W3 R3"}, 3},
        {"a run that an empty cell breaks captures nothing", {". W1 . R6", ". W2 R5"}, 5},
        {"a run of two closed by its own value", {". W1 W6 R6", ". W2 R5"}, 6},
    };
    for (const Case& c : cases) {
        GameState state;
        LoadBoard(state, c.Rows);
        const Die die = AssumedComputerDie(state, PlainRules());
        EXPECT_EQ(die.Owner, state.ComputerColour) << c.Name;
        EXPECT_EQ(die.Top(), c.Pips - 1) << c.Name;
        EXPECT_EQ(die.Value[FaceTop] + die.Value[FaceBottom], 5) << c.Name << ": a real die";
    }
}

// The board as the computer's levels see it when the sides exchange their dice instead of
// their colours: every die's owner flipped, the human's die the computer's turn die, and
// the opponent's next die the top value that would capture the most on the real board.
struct Exchanged {
    GameState State;
    Die TurnDie;
};

Exchanged OwnersExchanged(const GameState& state, const GameSettings& settings) {
    const int side = settings.PanelSize;
    const auto other = [](int32_t owner) { return owner == White ? Red : White; };
    Exchanged exchanged{state, state.NextDie};
    int most[FaceCount] = {};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            Die& die = exchanged.State.At(x, y);
            if (die.Owner != NoOwner) {
                die.Owner = other(die.Owner);
                continue;
            }
            for (int top = 0; top < FaceCount; ++top) {
                Die probe = MakeDie(state.ComputerColour, top + 1);
                most[top] = std::max(most[top], CountCaptures(state, settings, x, y, probe));
            }
        }
    }
    int assumed = 0;
    for (int top = 1; top < FaceCount; ++top) assumed = most[top] > most[assumed] ? top : assumed;
    exchanged.State.NextDie = MakeDie(state.HumanColour, assumed + 1);
    exchanged.TurnDie.Owner = state.ComputerColour;
    return exchanged;
}

// At every move of the human's side in whole games, each level's cell is the one the
// computer's level chooses on the exchanged board; the strong level with tips shows the
// top value of the die the strong computer would use.
class ExchangeChecker final : public ArenaObserver {
public:
    explicit ExchangeChecker(const GameSettings& settings) : Settings(settings) {}

    void BeforePlacement(const GameState& state, Side side, Cell) override {
        if (side != Side::Human) return;
        const Exchanged exchanged = OwnersExchanged(state, Settings);
        for (int level = 0; level <= 2; ++level) {
            HumanSidePlayer player(level);
            player.StartGame(7);
            const std::optional<HumanSideMove> move = player.Choose(state, Settings);
            ASSERT_TRUE(move.has_value());
            Die die = exchanged.TurnDie;
            Random random;
            const Cell expected =
                level == 0   ? Computer.ChooseWeak(exchanged.State, Settings, die)
                : level == 1 ? Computer.ChooseNormal(exchanged.State, Settings, die)
                             : Computer.ChooseStrong(exchanged.State, Settings, random, die);
            EXPECT_EQ(move->Target, expected) << "level " << level << " at move " << Moves;
            EXPECT_EQ(move->Placed.Top(), die.Top()) << "level " << level << " at move " << Moves;
        }
        ++Moves;
    }

    int Moves = 0;

private:
    const GameSettings& Settings;
    ComputerPlayer Computer;
};

TEST(HumanSidePlayer, ChoosesAsTheComputerWouldWithTheColoursExchanged) {
    struct Run {
        int Size, AutoTurn, SetDiceTurn, StartType, UserColor;
    };
    const Run runs[] = {{12, 1, 1, 0, 0}, {12, 0, 0, 1, 1}, {16, 1, 0, 0, 1}, {20, 0, 1, 1, 0}};
    for (const Run& run : runs) {
        ArenaOptions options;
        options.Settings.PanelSize = run.Size;
        options.Settings.AutoTurn = run.AutoTurn;
        options.Settings.SetDiceTurn = run.SetDiceTurn;
        options.Settings.StartType = run.StartType;
        options.Settings.UserColor = run.UserColor;
        // Tips allowed, so that the strong level may pick any top value as the computer does.
        options.Settings.NextDiceTurn = 2;
        options.Settings.ComputerLevel = 2;
        options.Clock = 300 + run.Size;
        ExchangeChecker checker(options.Settings);
        Arena arena(options, checker);
        // A failed check in the checker ends the test once the game is over.
        bool played = false;
        ASSERT_NO_FATAL_FAILURE(played = arena.PlayGame());
        ASSERT_TRUE(played) << arena.Error();
        EXPECT_GT(checker.Moves, run.Size * run.Size / 3) << "the human's side moved throughout";
    }
}

// Without tips the strong level weighs its die's own top value: a capture with it, the
// largest; else a threat or the fallback. It never turns the die.
TEST(HumanSidePlayer, StrongWithoutTipsKeepsItsTopValue) {
    struct Case {
        const char* Name;
        std::initializer_list<const char*> Rows;
        int HumanPips;
        int NextDiceTurn;
        Cell Expected;
        int ExpectedPips;
    };
    const Case cases[] = {
        {"with tips, five pips take two dice", {". R1 W3", ". R1 R1 W5"}, 3, 2, {0, 1}, 5},
        {"without tips, three pips take one", {". R1 W3", ". R1 R1 W5"}, 3, 1, {0, 0}, 3},
        {"without turns at all likewise", {". R1 W3", ". R1 R1 W5"}, 3, 0, {0, 0}, 3},
        {"the largest capture with its own top", {". R2 W4", "", ". R2 R2 W4"}, 4, 1, {0, 2}, 4},
    };
    for (const Case& c : cases) {
        GameState state;
        LoadBoard(state, c.Rows);
        state.NextDie = MakeDie(White, c.HumanPips, DirLeft);
        HumanSidePlayer player(2);
        player.StartGame(1);
        const std::optional<HumanSideMove> move = player.Choose(state, PlainRules(c.NextDiceTurn));
        ASSERT_TRUE(move.has_value()) << c.Name;
        EXPECT_EQ(move->Target, c.Expected) << c.Name;
        EXPECT_EQ(move->Placed.Top(), c.ExpectedPips - 1) << c.Name;
        if (c.ExpectedPips == c.HumanPips) {
            EXPECT_EQ(move->Placed, state.NextDie) << c.Name << ": not turned";
        }
    }
}

TEST(HumanSidePlayer, HasNoMoveOnAFullBoard) {
    GameState state;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) state.At(x, y) = MakeDie((x + y) % 2, 1 + (x * y) % 6);
    }
    state.DiceCount = 144;
    state.NextDie = MakeDie(White, 2);
    for (int level = 0; level <= 3; ++level) {
        HumanSidePlayer player(level);
        EXPECT_EQ(player.Choose(state, GameSettings{}), std::nullopt) << "level " << level;
    }
}

}  // namespace
}  // namespace morva
