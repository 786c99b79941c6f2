// kept_rules_test.cpp: the rules of a kept game — texts in the form the game writes them
// read back rule by rule and written again byte for byte (one kept by the first version
// written as the second), every value a rule admits kept in that rule, and a value it
// refuses refused.
#include <gtest/gtest.h>

#include "support/played_positions.h"
#include "support/rule_values.h"
#include "window/saved_game.h"

namespace morva::testing {
namespace {

// Two games kept by the game: between them every rule holds a value that tells it from every
// other rule's in at least one, so a rule read from another's place cannot pass both.
constexpr std::string_view ComputerChosenGame = R"(MORVA unfinished game
Version=2
Rules=12 1 2 1 3 2 0 0 42
Colours=1 0 1
Random=305171499
Turn=computer-chosen
Hint=0
Undo=1
NextDie=R512430030303
ComputerDie=W354012331202
Target=4 2
Start=. 0 0
Moves=8
C=5 5 254013100313 0
H=5 4 402531113221 0 663855051
C=4 3 512430320232 0
H=3 4 042135110021 0 3968588131
C=5 3 254013302231 1
H=3 5 254013230303 0 2673791995
C=6 3 240153223233 0
H=6 2 521340033130 0 2560225171
)";

constexpr std::string_view HumanToMoveGame = R"(MORVA unfinished game
Version=2
Rules=12 0 0 1 0 1 1 0 7
Colours=1 0 0
Random=1788458060
Turn=human
Hint=1
Undo=0
NextDie=R531240031131
ComputerDie=.
Target=0 0
Start=. 0 0 5,5,R430251320102 6,5,W153024201113 5,6,W031245332303 6,6,R301542210210
Moves=4
H=6 7 130254000223 0 12
C=4 4 240153010221 0
H=6 4 130254321113 0 14
C=6 3 531240000000 0
)";

// The second game as the first version of the file kept it.
constexpr std::string_view HumanToMoveFirstVersion = R"(MORVA unfinished game
Version=1
Rules=12 0 0 1 0 1 1 0 7
Colours=1 0 0
Random=1788458060
Turn=human
Hint=1
Undo=0
NextDie=R531240031131
ComputerDie=.
Target=0 0
Row=. . . . . . . . . . . .
Row=. . . . . . . . . . . .
Row=. . . . . . . . . . . .
Row=. . . . . . W531240000000 . . . . .
Row=. . . . W240153010221 . R130254321113 . . . . .
Row=. . . . . R430251320102 W153024201113 . . . . .
Row=. . . . . W031245332303 R301542210210 . . . . .
Row=. . . . . . R130254000223 . . . . .
Row=. . . . . . . . . . . .
Row=. . . . . . . . . . . .
Row=. . . . . . . . . . . .
Row=. . . . . . . . . . . .
History=2
Step=12 R130254000223 . 0 0
Cells=4,4,. 6,7,.
Step=14 R130254321113 . 0 0
Cells=6,3,. 6,4,.
)";

TEST(KeptRules, KeptTextsReadBackRuleByRuleAndAreWrittenAgainByteForByte) {
    struct Case {
        const char* Name;
        std::string_view Text;
        std::string_view Written;  // the text the game writes of it
        GameSettings Rules;
        SavedTurn Turn;
        int Dice;
        size_t Steps;
    };
    const Case cases[] = {
        {"the computer's move chosen",
         ComputerChosenGame,
         ComputerChosenGame,
         {.PanelSize = 12,
          .ComputerLevel = 3,
          .AutoTurn = 0,
          .NextDiceTurn = 2,
          .SetDiceTurn = 0,
          .StartType = 1,
          .UserColor = 1,
          .GameStart = 2,
          .WaitTime = 42},
         SavedTurn::ComputerChosen,
         8,
         4},
        {"the human to move",
         HumanToMoveGame,
         HumanToMoveGame,
         {.PanelSize = 12,
          .ComputerLevel = 0,
          .AutoTurn = 0,
          .NextDiceTurn = 1,
          .SetDiceTurn = 1,
          .StartType = 0,
          .UserColor = 1,
          .GameStart = 0,
          .WaitTime = 7},
         SavedTurn::Human,
         8,
         2},
        {"the human to move, kept by the first version",
         HumanToMoveFirstVersion,
         HumanToMoveGame,
         {.PanelSize = 12,
          .ComputerLevel = 0,
          .AutoTurn = 0,
          .NextDiceTurn = 1,
          .SetDiceTurn = 1,
          .StartType = 0,
          .UserColor = 1,
          .GameStart = 0,
          .WaitTime = 7},
         SavedTurn::Human,
         8,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ParsedGame parsed = ParseSavedGame(c.Text);
        ASSERT_TRUE(parsed.Game.has_value()) << parsed.Problem;
        const SavedGame& game = *parsed.Game;
        EXPECT_EQ(game.Rules, c.Rules);
        EXPECT_EQ(game.Turn, c.Turn);
        EXPECT_EQ(game.Game.DiceCount, c.Dice);
        EXPECT_EQ(UndoStepsOf(game).size(), c.Steps);
        EXPECT_EQ(FormatSavedGame(game), c.Written);
    }
}

// A game under the rules, a few moves in, the human to move.
SavedGame GameUnder(const GameSettings& rules) {
    SavedGame saved;
    saved.Rules = rules;
    // Played positions open with the human; the kept game says who opened by the rules, and
    // a game the computer opened has had one placement more when the human is to move.
    const int computerFirst = rules.GameStart == 1 ? 1 : 0;
    saved.Game = PlayedPosition(rules, 3, 4 + computerFirst);
    saved.Game.ComputerFirst = computerFirst;
    saved.Start = saved.Game;
    return saved;
}

TEST(KeptRules, EveryValueOfEveryRuleIsKeptInThatRuleAlone) {
    for (const RuleSetting& rule : RuleSettings()) {
        for (int32_t value : AdmittedValues(rule)) {
            SCOPED_TRACE(std::string(rule.Written) + "=" + std::to_string(value));
            GameSettings rules;
            rules.*rule.Field = value;
            const ParsedGame parsed = ParseSavedGame(FormatSavedGame(GameUnder(rules)));
            ASSERT_TRUE(parsed.Game.has_value()) << parsed.Problem;
            EXPECT_EQ(parsed.Game->Rules, rules);
        }
    }
}

// The text with the number at `place` on its Rules line replaced by `value`.
std::string WithRulesNumber(const std::string& text, int place, int32_t value) {
    size_t from = text.find("\nRules=") + 7;
    for (int i = 0; i < place; ++i) from = text.find(' ', from) + 1;
    const size_t end = text.find_first_of(" \n", from);
    return text.substr(0, from) + std::to_string(value) + text.substr(end);
}

TEST(KeptRules, AValueARuleRefusesIsRefused) {
    const std::string good = FormatSavedGame(GameUnder(GameSettings{}));
    ASSERT_TRUE(ParseSavedGame(good).Game.has_value());
    for (const RuleSetting& rule : RuleSettings()) {
        for (int32_t value : RefusedValues(rule)) {
            SCOPED_TRACE(std::string(rule.Written) + "=" + std::to_string(value));
            const ParsedGame parsed = ParseSavedGame(WithRulesNumber(good, rule.KeptPlace, value));
            EXPECT_FALSE(parsed.Game.has_value());
            EXPECT_EQ(parsed.Problem, "rules out of range");
        }
    }
}

}  // namespace
}  // namespace morva::testing
