// saved_game_test.cpp: the kept game's text — played positions of every board size and
// turn read back as they were written, and texts that are damaged or describe no game of
// play refused with a reason.
#include "window/saved_game.h"

#include <gtest/gtest.h>

#include "support/board_text.h"
#include "support/played_positions.h"

namespace morva::testing {
namespace {

SavedGame PlayedGame(int side, uint32_t seed, int plies, SavedTurn turn) {
    SavedGame saved;
    saved.Rules.PanelSize = side;
    saved.Rules.ComputerLevel = 3;
    saved.Rules.UserColor = 1;
    saved.Rules.GameStart = 2;
    saved.Rules.WaitTime = 7;
    saved.Rules.NextDiceTurn = 2;
    saved.Game = PlayedPosition(saved.Rules, seed, plies);
    saved.RandomState = seed * 2654435761u;
    saved.Turn = turn;
    saved.HintTaken = seed % 2 == 0;
    saved.MoveTakenBack = seed % 3 == 0;
    // The positions before the human's moves of the same game, every other placement.
    for (int done = 0; done + 2 <= plies; done += 2) {
        saved.History.push_back({PlayedPosition(saved.Rules, seed, done), seed + done});
    }
    if (turn == SavedTurn::ComputerChosen) {
        // An empty cell for the computer's chosen die.
        for (int i = side * side - 1; i >= 0; --i) {
            if (saved.Game.At(i % side, i / side).Owner == NoOwner) {
                saved.Game.TargetCell = {i % side, i / side};
                break;
            }
        }
        saved.Game.ComputerDie = saved.Game.NextDie;
        saved.Game.ComputerDie.Owner = saved.Game.ComputerColour;
    }
    return saved;
}

TEST(SavedGameText, PlayedGamesReadBackAsWritten) {
    struct Case {
        int Side;
        uint32_t Seed;
        int Plies;
        SavedTurn Turn;
    };
    const Case cases[] = {
        {12, 1, 0, SavedTurn::Human},
        {12, 2, 30, SavedTurn::Computer},
        {16, 3, 101, SavedTurn::ComputerChosen},
        {20, 4, 250, SavedTurn::Human},
        {20, 6, 395, SavedTurn::ComputerChosen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Side * 1000 + c.Plies);
        const SavedGame saved = PlayedGame(c.Side, c.Seed, c.Plies, c.Turn);
        const std::string text = FormatSavedGame(saved);
        const ParsedGame parsed = ParseSavedGame(text);
        ASSERT_TRUE(parsed.Game.has_value()) << parsed.Problem;
        const SavedGame& back = *parsed.Game;
        EXPECT_TRUE(SameRules(back.Rules, saved.Rules));
        EXPECT_EQ(back.RandomState, saved.RandomState);
        EXPECT_EQ(back.Turn, saved.Turn);
        EXPECT_EQ(back.HintTaken, saved.HintTaken);
        EXPECT_EQ(back.MoveTakenBack, saved.MoveTakenBack);
        EXPECT_EQ(back.Game.DiceCount, saved.Game.DiceCount);
        EXPECT_EQ(back.Game.HumanColour, saved.Game.HumanColour);
        EXPECT_EQ(back.Game.ComputerColour, saved.Game.ComputerColour);
        EXPECT_EQ(back.Game.ComputerFirst, saved.Game.ComputerFirst);
        EXPECT_EQ(back.Game.NextDie, saved.Game.NextDie);
        EXPECT_EQ(back.Game.ComputerDie, saved.Game.ComputerDie);
        EXPECT_EQ(back.Game.TargetCell, saved.Game.TargetCell);
        for (int y = 0; y < c.Side; ++y) {
            for (int x = 0; x < c.Side; ++x) {
                EXPECT_EQ(back.Game.At(x, y), saved.Game.At(x, y)) << x << "," << y;
            }
        }
        ASSERT_EQ(back.History.size(), saved.History.size());
        for (size_t i = 0; i < saved.History.size(); ++i) {
            const GameState& step = back.History[i].Game;
            const GameState& expected = saved.History[i].Game;
            EXPECT_EQ(back.History[i].RandomState, saved.History[i].RandomState) << i;
            EXPECT_EQ(step.DiceCount, expected.DiceCount) << i;
            EXPECT_EQ(step.NextDie, expected.NextDie) << i;
            EXPECT_EQ(step.ComputerDie, expected.ComputerDie) << i;
            EXPECT_EQ(step.TargetCell, expected.TargetCell) << i;
            for (int y = 0; y < c.Side; ++y) {
                for (int x = 0; x < c.Side; ++x) {
                    EXPECT_EQ(step.At(x, y), expected.At(x, y)) << i << ": " << x << "," << y;
                }
            }
        }
        EXPECT_EQ(FormatSavedGame(back), text);
    }
}

// The text with its first `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The game with every empty cell taken by a die of the computer's.
SavedGame Filled(SavedGame saved) {
    const int side = saved.Rules.PanelSize;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            Die& cell = saved.Game.At(x, y);
            if (cell.Owner == NoOwner) cell = MakeDie(saved.Game.ComputerColour, 1 + (x + y) % 6);
        }
    }
    saved.Game.DiceCount = side * side;
    return saved;
}

TEST(SavedGameText, DamagedOrImpossibleTextsAreRefused) {
    const std::string good = FormatSavedGame(PlayedGame(12, 5, 40, SavedTurn::ComputerChosen));
    ASSERT_TRUE(ParseSavedGame(good).Game.has_value());
    // The human to move, with nothing to take back: nothing else in it can be refused.
    SavedGame humanToMove = PlayedGame(12, 5, 40, SavedTurn::Human);
    humanToMove.History.clear();
    ASSERT_TRUE(ParseSavedGame(FormatSavedGame(humanToMove)).Game.has_value());
    SavedGame oneColour = humanToMove;
    oneColour.Game.ComputerColour = oneColour.Game.HumanColour;
    const std::string rows = good.substr(good.find("\nRow=") + 1);
    std::string full = good.substr(0, good.find("\nRow=") + 1);
    for (int y = 0; y < 12; ++y) {
        full += "Row=";
        for (int x = 0; x < 12; ++x) full += std::string(x ? " " : "") + "W012435000000";
        full += '\n';
    }
    // The last step's cells emptied: the step is the board after it.
    const size_t lastCells = good.rfind("\nCells=");
    const std::string unchanged =
        good.substr(0, lastCells) + "\nCells=" + good.substr(good.find('\n', lastCells + 1));
    std::string noise;
    for (int i = 0; i < 700; ++i) noise += static_cast<char>((i * 7919 + 13) % 256);
    const Die next = PlayedGame(12, 5, 40, SavedTurn::ComputerChosen).Game.NextDie;
    const Die computer = PlayedGame(12, 5, 40, SavedTurn::ComputerChosen).Game.ComputerDie;
    const auto token = [](const Die& die) {
        std::string text(1, die.Owner == White ? 'W' : 'R');
        for (int v : die.Value) text += static_cast<char>('0' + v);
        for (int d : die.Dir) text += static_cast<char>('0' + d);
        return text;
    };
    std::string twiceFive = token(next);
    twiceFive[1] = twiceFive[2];
    std::string arrowFour = token(next);
    arrowFour[12] = '4';
    struct Case {
        const char* Name;
        std::string Text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"truncated in the board", good.substr(0, good.size() / 2)},
        {"truncated in the heading", good.substr(0, 10)},
        {"random bytes", noise},
        {"another version", Replaced(good, "Version=1", "Version=2")},
        {"no version", Replaced(good, "Version=1\n", "")},
        {"another board size", Replaced(good, "Rules=12 ", "Rules=16 ")},
        {"an impossible board size", Replaced(good, "Rules=12 ", "Rules=13 ")},
        {"a level out of range", Replaced(good, "Rules=12 0 2 1 3 ", "Rules=12 0 2 1 4 ")},
        {"a wait out of range", Replaced(good, " 7\nColours", " 100\nColours")},
        {"colours against the rules", Replaced(good, "Colours=1 0", "Colours=0 1")},
        {"the computer in the human's colour", FormatSavedGame(oneColour)},
        {"a malformed generator", Replaced(good, "Random=", "Random=x")},
        {"an unknown turn", Replaced(good, "Turn=computer-chosen", "Turn=nobody")},
        {"a flag of two", Replaced(good, "Undo=", "Undo=2")},
        {"a next die of the computer's colour", Replaced(good, "NextDie=R", "NextDie=W")},
        {"a face value twice", Replaced(good, "NextDie=" + token(next), "NextDie=" + twiceFive)},
        {"an arrow out of range", Replaced(good, "NextDie=" + token(next), "NextDie=" + arrowFour)},
        {"a chosen move without a die",
         Replaced(good, "ComputerDie=" + token(computer), "ComputerDie=.")},
        {"a target off the board", Replaced(good, "Target=", "Target=12")},
        {"a short row", Replaced(good, "Row=", "Row=. ")},
        {"a stray letter in the board", Replaced(good, "Row=.", "Row=X")},
        {"a full board", full},
        {"a full board, the human to move", FormatSavedGame(Filled(humanToMove))},
        {"something after the history", good + "Row=.\n"},
        {"more steps than the board has cells", Replaced(good, "History=", "History=9")},
        {"a step without its cells", good.substr(0, good.rfind("\nCells=") + 1)},
        {"a step's cell off the board", Replaced(good, "\nCells=", "\nCells=12,0,. ")},
        {"a malformed step", Replaced(good, "\nStep=", "\nStep=x")},
        {"a step with as many dice as the board after it", unchanged},
        {"the rows missing", Replaced(good, rows, "")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ParsedGame parsed = ParseSavedGame(c.Text);
        EXPECT_FALSE(parsed.Game.has_value());
        EXPECT_FALSE(parsed.Problem.empty());
    }
}

TEST(SavedGameText, RulesCompareOnTheRuleFieldsAlone) {
    GameSettings a;
    GameSettings b;
    b.Versus = 9;
    b.Score[0][0] = {70, 74};
    EXPECT_TRUE(SameRules(a, b));
    int32_t GameSettings::*const fields[] = {
        &GameSettings::PanelSize,   &GameSettings::StartType,     &GameSettings::GameStart,
        &GameSettings::UserColor,   &GameSettings::ComputerLevel, &GameSettings::NextDiceTurn,
        &GameSettings::SetDiceTurn, &GameSettings::AutoTurn,      &GameSettings::WaitTime};
    for (int32_t GameSettings::*field : fields) {
        GameSettings changed = a;
        changed.*field += 1;
        EXPECT_FALSE(SameRules(a, changed));
    }
}

}  // namespace
}  // namespace morva::testing
