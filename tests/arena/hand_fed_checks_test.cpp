// hand_fed_checks_test.cpp: games fed to morva-arena's checker by hand, each placement
// carried out by the engine, that keep or break the sides' rules and the opening.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "arena/invariants.h"
#include "arena_test_support.h"
#include "engine/captures.h"
#include "support/board_text.h"

namespace morva {
namespace {

using testing::CheckReportOf;
using testing::MakeDie;
using testing::OptionsOf;
using testing::Says;

// A game fed to the checker by hand on a 12 x 12 board, each placement carried out by the
// engine. The centre's four dice, where the start type has them, show one to four pips.
class HandGame {
public:
    HandGame(const std::vector<std::string>& words, const Die& firstDie)
        : Options(OptionsOf(words)), Checker(Options) {
        State.HumanColour = Options.Settings.UserColor;
        State.ComputerColour = State.HumanColour == White ? Red : White;
        State.ComputerFirst = Options.Settings.GameStart == 1;
        if (Options.Settings.StartType == 0) {
            State.At(5, 5) = MakeDie(Red, 1);
            State.At(6, 5) = MakeDie(White, 2);
            State.At(5, 6) = MakeDie(White, 3);
            State.At(6, 6) = MakeDie(Red, 4);
            State.DiceCount = 4;
        }
        State.NextDie = firstDie;
        Checker.GameStarted(State, 1);
    }

    // The panel turns the human's next die.
    void Turn(const Die& die) { State.NextDie = die; }

    // The human places the next die; `next` is dealt after it.
    void Human(Cell cell, const Die& next) {
        Checker.BeforePlacement(State, Side::Human, cell);
        const Die placed = State.NextDie;
        const int turned = PlaceDie(State, Options.Settings, cell.X, cell.Y, placed).Turned();
        State.NextDie = next;
        Checker.AfterPlacement(State, {{Side::Human, cell, placed, turned}, 1, ++Ply});
    }

    // The computer places `die` on `cell`, having chosen `chosen`.
    void Computer(Cell cell, const Die& die, std::optional<Cell> chosen = std::nullopt) {
        State.ComputerDie = die;
        State.TargetCell = chosen.value_or(cell);
        Checker.BeforePlacement(State, Side::Computer, cell);
        const int turned = PlaceDie(State, Options.Settings, cell.X, cell.Y, die).Turned();
        Checker.AfterPlacement(State, {{Side::Computer, cell, die, turned}, 1, ++Ply});
    }

    const ArenaOptions Options;
    InvariantChecker Checker;
    GameState State;

private:
    int Ply = 0;
};

// A tip south of the first die with one pip on top shows two pips, in no row of the
// orientation table.
const Die Tipped = RollDie(MakeDie(White, 1), RollSouth);

struct HandCase {
    const char* Name;
    std::vector<std::string> Words;
    Die FirstDie;
    std::function<void(HandGame&)> Play;
    const char* Said;  // a phrase of the violation; none for a sound game
};

const HandCase HandCases[] = {
    {"the first die off the corners, the computer on its chosen cell",
     {"--start-type", "1", "--game-start", "0"},
     MakeDie(White, 1),
     [](HandGame& game) {
         game.Human({5, 5}, MakeDie(White, 2));
         game.Computer({6, 6}, MakeDie(Red, 3));
     },
     nullptr},
    {"the first die in a corner",
     {"--start-type", "1", "--game-start", "0"},
     MakeDie(White, 1),
     [](HandGame& game) {
         game.Human({11, 0}, MakeDie(White, 2));
     },
     "in the corner"},
    {"a die that touches none",
     {"--game-start", "0"},
     MakeDie(White, 1),
     [](HandGame& game) {
         game.Human({0, 11}, MakeDie(White, 2));
     },
     "touches no die"},
    // Two pips close the red die at (5, 5) against the white one at (6, 5).
    {"a capture where one is due",
     {"--game-start", "0"},
     MakeDie(White, 2),
     [](HandGame& game) {
         game.Human({4, 5}, MakeDie(White, 2));
     },
     nullptr},
    {"no capture where one is due",
     {"--game-start", "0"},
     MakeDie(White, 2),
     [](HandGame& game) {
         game.Human({7, 7}, MakeDie(White, 2));
     },
     "captures nothing on (7, 7)"},
    {"the computer first when the human opens",
     {"--game-start", "0"},
     MakeDie(White, 1),
     [](HandGame& game) {
         game.Computer({4, 4}, MakeDie(Red, 1));
     },
     "moved out of turn"},
    {"the computer's die turned off the table's rows",
     {"--game-start", "1"},
     MakeDie(White, 1),
     [](HandGame& game) {
         Die die = Tipped;
         die.Owner = Red;
         game.Computer({4, 4}, die);
     },
     "no row of the orientation table"},
    {"the computer on another cell than chosen",
     {"--game-start", "1"},
     MakeDie(White, 1),
     [](HandGame& game) {
         game.Computer({4, 4}, MakeDie(Red, 1), Cell{7, 7});
     },
     "not on its chosen (7, 7)"},
    {"a spin where no turn is allowed",
     {"--game-start", "0", "--next-dice-turn", "0"},
     MakeDie(White, 1),
     [](HandGame& game) {
         game.Turn(SpinDie(game.State.NextDie, SpinClockwise));
         game.Human({4, 4}, MakeDie(White, 1));
     },
     "allows no turn"},
    {"spins where spins are allowed",
     {"--game-start", "0", "--next-dice-turn", "1"},
     MakeDie(White, 1),
     [](HandGame& game) {
         game.Turn(SpinDie(SpinDie(game.State.NextDie, SpinClockwise), SpinClockwise));
         game.Human({4, 4}, MakeDie(White, 1));
     },
     nullptr},
    {"a tip where only spins are allowed",
     {"--game-start", "0", "--next-dice-turn", "1"},
     MakeDie(White, 1),
     [](HandGame& game) {
         game.Turn(Tipped);
         game.Human({4, 4}, MakeDie(White, 1));
     },
     "otherwise than by spins"},
    // Tipped to two pips, the die captures at (4, 5) as it must.
    {"a tip where tips are allowed",
     {"--game-start", "0", "--next-dice-turn", "2"},
     MakeDie(White, 1),
     [](HandGame& game) {
         game.Turn(Tipped);
         game.Human({4, 5}, MakeDie(White, 1));
     },
     nullptr},
    {"the human's next die dealt turned off the table's rows",
     {"--game-start", "0"},
     MakeDie(White, 1),
     [](HandGame& game) {
         game.Human({4, 4}, Tipped);
     },
     "new next die"},
    {"the human's first die of the other colour",
     {"--game-start", "0"},
     MakeDie(Red, 1),
     [](HandGame&) {},
     "first die"},
};

TEST(InvariantChecker, HoldsTheSidesToTheirRules) {
    for (const HandCase& c : HandCases) {
        HandGame game(c.Words, c.FirstDie);
        c.Play(game);
        const CheckTally& tally = game.Checker.Tally();
        if (c.Said == nullptr) {
            EXPECT_EQ(tally.Violations, 0) << c.Name << "\n" << CheckReportOf(tally);
            continue;
        }
        bool said = false;
        for (const Violation& violation : tally.First) {
            said = said || violation.What.find(c.Said) != std::string::npos;
        }
        EXPECT_TRUE(said) << c.Name << ": nothing says '" << c.Said << "'\n"
                          << CheckReportOf(tally);
    }
}

// The opening position as the start type and the seats say.
TEST(InvariantChecker, FindsAWrongOpening) {
    struct Case {
        const char* Name;
        std::function<void(GameState&)> Spoil;
        const char* Said;
    };
    const Case cases[] = {
        {"a white die where a red one opens", [](GameState& s) { s.At(5, 5).Owner = White; },
         "opening die at (5, 5)"},
        {"a fifth die",
         [](GameState& s) {
             s.At(0, 0) = MakeDie(Red, 1);
             ++s.DiceCount;
         },
         "opens with 5 dice"},
        {"the human in red",
         [](GameState& s) {
             s.HumanColour = Red;
             s.ComputerColour = White;
             s.NextDie.Owner = Red;
         },
         "the other colour"},
        {"the computer opening", [](GameState& s) { s.ComputerFirst = 1; }, "the other side opens"},
    };
    for (const Case& c : cases) {
        HandGame sound({"--game-start", "0"}, MakeDie(White, 1));
        EXPECT_EQ(sound.Checker.Tally().Violations, 0) << CheckReportOf(sound.Checker.Tally());
        InvariantChecker checker(sound.Options);
        GameState state = sound.State;
        c.Spoil(state);
        checker.GameStarted(state, 1);
        EXPECT_TRUE(Says(checker.Tally(), "start", c.Said)) << c.Name << "\n"
                                                            << CheckReportOf(checker.Tally());
    }
}

}  // namespace
}  // namespace morva
