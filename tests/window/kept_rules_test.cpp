// kept_rules_test.cpp: the rules of a kept game — texts in the form the game writes them
// read back rule by rule and written again byte for byte, every value a rule admits kept in
// that rule, and a value it refuses refused.
#include <gtest/gtest.h>

#include "support/played_positions.h"
#include "support/rule_values.h"
#include "window/saved_game.h"

namespace morva::testing {
namespace {

// Two games kept by the game: between them every rule holds a value that tells it from every
// other rule's in at least one, so a rule read from another's place cannot pass both.
constexpr std::string_view ComputerChosenGame = R"(MORVA unfinished game
Version=1
Rules=12 1 2 1 3 2 0 0 42
Colours=1 0 0
Random=3428989595
Turn=computer-chosen
Hint=0
Undo=1
NextDie=R254013212131
ComputerDie=W254013212131
Target=7 2
Row=. . . . . . . . . . . .
Row=. . . . . . . . . . . .
Row=. . . . . . . . . . . .
Row=. . . . . . . . . . . .
Row=. . . . . . . . . . . .
Row=. . . . . . . . . . . .
Row=. . W125304223212 W130254121300 . . . . . . . .
Row=. W453021120131 . R043125001332 . . . . . . . .
Row=. . . . R354012321223 . . . . . . .
Row=. . . . . R254013131020 . . . . . .
Row=. . . . . . . . . . . .
Row=. . . . . . . . . . . .
History=3
Step=11 R043125001332 . 0 0
Cells=2,6,. 3,7,.
Step=13 R354012321223 . 0 0
Cells=1,7,. 4,8,.
Step=15 R254013131020 . 0 0
Cells=3,6,. 5,9,.
)";

constexpr std::string_view HumanToMoveGame = R"(MORVA unfinished game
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
        GameSettings Rules;
        SavedTurn Turn;
        int Dice;
        size_t Steps;
    };
    const Case cases[] = {
        {"the computer's move chosen",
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
         6,
         3},
        {"the human to move",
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
        EXPECT_EQ(game.History.size(), c.Steps);
        EXPECT_EQ(FormatSavedGame(game), c.Text);
    }
}

// A game under the rules, a few moves in, the human to move.
SavedGame GameUnder(const GameSettings& rules) {
    SavedGame saved;
    saved.Rules = rules;
    saved.Game = PlayedPosition(rules, 3, 4);
    // Played positions open with the human; the kept game says who opened by the rules.
    saved.Game.ComputerFirst = rules.GameStart == 1 ? 1 : 0;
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
