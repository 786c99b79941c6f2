// players_test.cpp: the game between two people at one board and the computer playing
// itself — the turns, each person's own die and stream, the rules and undo for both, the
// pause, the verdict between the colours that the records never see, and each kept and
// resumed.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/end_game.h"
#include "history/game_record.h"
#include "history/record_replay.h"
#include "view_fixture.h"
#include "window/panel_texts.h"
#include "window/saved_game.h"

namespace morva::testing {
namespace {

// The order is BothPeople, BothComputers, WhiteLevel. In a game the computer plays against itself,
// WhiteLevel is White's level, while Red's comes from Settings.ComputerLevel.
constexpr Players TwoPeople{true, false, 1};
constexpr Players ComputerItself{false, true, 0};

// Drives a whole game through the view as a user would: clicks and virtual time go in, and the
// checks read both the game state and the panels as drawn. The board is 12 by 12 throughout.
// Anything in Settings that a new game depends on has to be assigned before StartWith, because
// StartWith begins that game.
class PlayersGame : public ViewTest {
protected:
    PlayersGame() { Settings.PanelSize = 12; }

    // The players are chosen before NewGame, so the game under test is begun with them and not
    // with whatever Start set up.
    void StartWith(const Players& players) {
        Start();
        View->SetPlayers(players);
        NewGame();
    }

    // The person to move places on the first cell the rules accept, and the placement is
    // shown to its end. Returns the cell.
    Cell PersonPlaces() {
        // The cell is picked before the click because the click changes which cells are accepted.
        // Returning it lets a test repeat the same game later by clicking the same cells.
        const Cell cell = AcceptedCell();
        Click(CellCentre(cell.X, cell.Y));
        FinishShowing();
        return cell;
    }

    // Lets the computer playing itself make `moves` moves in virtual time.
    void Watch(int moves) {
        // The target is a total, not a tally of steps, so one step that adds more than one die
        // still ends the loop. The computer must be free to play: in a paused or finished game the
        // count would never reach the target and the loop would not end.
        const int until = View->State().DiceCount + moves;
        while (View->State().DiceCount < until) Host.AdvanceTime(100);
        FinishShowing();
    }

    // Reads the panel as drawn, so a turn that changed in the state without reaching the screen
    // fails here.
    bool InfoNamesToMove(int32_t colour) const {
        return ShowsText(ShownInfo(), 4, 6, ColourToMoveText(colour), 12);
    }

    // The expected image depends on the die's owner, its top number and the direction of its top
    // face, so a die in the wrong colour or turned the wrong way does not match.
    bool NextPanelShows(const Die& die) const {
        const Surface& top =
            View->FaceImage(FaceImageIndex(die.Owner, die.Top(), die.Dir[FaceTop]));
        return ShowsImage(ShownNextPanel(), 49, 62, top);
    }

    // Every records' counter and high score of the settings as they are now.
    std::vector<int> Records() const {
        // The order only has to be the same on each call, since the result is compared as a whole
        // with an earlier snapshot. One changed counter or one inserted score makes the two
        // unequal.
        std::vector<int> counts = {Settings.Versus, Settings.Win, Settings.Lose, Settings.Even};
        for (const auto& table : Settings.Score) {
            for (const HighScoreEntry& entry : table) counts.push_back(entry.Human);
        }
        return counts;
    }
};

TEST_F(PlayersGame, TwoPeopleTakeTurnsEachWithTheirOwnDieShownInTheirColour) {
    struct Case {
        const char* Name;
        int32_t UserColor;
        int GameStart;
        int32_t Opener;
    };
    // GameStart 0 lets UserColor open and 1 lets the other colour open, so Red with 1 gives White
    // the first move. All four pairings are played.
    const Case cases[] = {
        {"white first", White, 0, White},
        {"red second after white", White, 1, Red},
        {"red chosen, first", Red, 0, Red},
        {"red chosen, white first", Red, 1, White},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Settings.UserColor = c.UserColor;
        Settings.GameStart = c.GameStart;
        StartWith(TwoPeople);
        int32_t mover = c.Opener;
        for (int move = 0; move < 6; ++move) {
            SCOPED_TRACE(move);
            const GameState& state = View->State();
            ASSERT_FALSE(View->Turns().Busy()) << "no computer plays";
            EXPECT_EQ(View->Turns().ColourToMove(), mover);
            EXPECT_EQ(state.HumanColour, mover);
            EXPECT_EQ(state.NextDie.Owner, mover);
            // The colours are the two values 0 and 1, so 1 - mover is the other person.
            // ComputerDie holds that person's die although no computer plays.
            EXPECT_EQ(state.ComputerDie.Owner, 1 - mover) << "the other person's die waits";
            EXPECT_TRUE(InfoNamesToMove(mover));
            EXPECT_TRUE(NextPanelShows(state.NextDie));
            // Both dice are copied before the click, because the placement passes the turn and
            // NextDie then belongs to the other person.
            const Die placed = state.NextDie;
            const Die waiting = state.ComputerDie;
            const Cell cell = PersonPlaces();
            EXPECT_EQ(View->State().At(cell.X, cell.Y).Owner, mover);
            EXPECT_EQ(View->State().At(cell.X, cell.Y).Top(), placed.Top());
            // The other person's die is as it was: a placement draws from its mover's
            // stream alone.
            EXPECT_EQ(View->State().NextDie, waiting);
            mover = 1 - mover;
        }
    }
}

TEST_F(PlayersGame, TheWaitBarShowsOnlyWhereTheComputerWaits) {
    struct Case {
        const char* Name;
        Players Play;
        bool Bar;
    };
    const Case cases[] = {{"against the computer", Players{}, true},
                          {"two people", TwoPeople, false},
                          {"the computer itself", ComputerItself, true}};
    constexpr Rect WaitBar{4, 85, 126, 99};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Settings.WaitTime = 3;
        StartWith(c.Play);
        // The bar is recognised by its absence: if the whole rectangle is background colour, no
        // bar is drawn. Hence the negation of the expected value.
        EXPECT_EQ(FilledWith(ShownInfo(), WaitBar, ColourBackground), !c.Bar);
    }
}

TEST_F(PlayersGame, EachPersonDrawsFromTheirOwnStreamAndTheDefaultGameDrawsAsEver) {
    // Against the computer the generator runs as it always has: the first die of a new
    // game is the one the game's seed gives.
    StartWith(Players{});
    // A second generator with the same seed foretells the game's dice. This holds only while the
    // clock reads the same second as when the game was seeded.
    Random seeded;
    seeded.Seed(static_cast<uint32_t>(Time.NowSeconds()));
    const Die first = RandomDie(seeded, White);
    EXPECT_EQ(View->State().NextDie, first);

    // Between two people White's dice come from that same stream, Red's from another: the
    // same clicks give White the same dice whatever Red places.
    View->SetPlayers(TwoPeople);
    NewGame();
    EXPECT_EQ(View->State().NextDie, first);
    // `seeded` has already given one die, so this draw is the second of White's stream. It is
    // drawn as Red so that the owner alone cannot make the two dice differ.
    EXPECT_NE(View->State().ComputerDie, RandomDie(seeded, Red)) << "Red's is not White's next";
    std::vector<Die> whiteDice;
    for (int move = 0; move < 6; ++move) {
        // White opens and the turns alternate, so moves 0, 2 and 4 are collected: three dice.
        if (View->State().HumanColour == White) whiteDice.push_back(View->State().NextDie);
        PersonPlaces();
    }
    Random again;
    again.Seed(static_cast<uint32_t>(Time.NowSeconds()));
    // The three dice must be the first three draws of a fresh stream, with no gaps. Had Red drawn
    // from the same stream, White's second die would already be out of step.
    for (const Die& die : whiteDice) EXPECT_EQ(die, RandomDie(again, White));
}

TEST_F(PlayersGame, BothPeopleAreHeldToTheRules) {
    StartWith(TwoPeople);
    for (int32_t mover : {White, Red}) {
        SCOPED_TRACE(mover);
        ASSERT_EQ(View->State().HumanColour, mover);
        const GameState before = View->State();
        // A corner far from the four dice in the middle touches none of them.
        Click(CellCentre(0, 0));
        ASSERT_FALSE(Host.MessageBoxes.empty());
        EXPECT_EQ(Host.MessageBoxes.back().Text, RefusalMessage(Placement::ContactRefused).Text);
        EXPECT_EQ(View->State().DiceCount, before.DiceCount);
        EXPECT_EQ(View->State().HumanColour, mover) << "a refusal passes no turn";
        // An accepted placement passes the turn, which is what brings Red to move for the second
        // pass.
        PersonPlaces();
    }
}

TEST_F(PlayersGame, UndoTakesBackOnePlacementAndTheSameClicksPlayTheSameGame) {
    StartWith(TwoPeople);
    std::vector<GameState> before;
    std::vector<Cell> cells;
    for (int move = 0; move < 4; ++move) {
        // before[i] is the state just before move i and cells[i] is where that move went, so
        // undoing move i must lead back to before[i].
        before.push_back(View->State());
        cells.push_back(PersonPlaces());
    }
    const GameState played = View->State();
    // Undoes move 3, then move 2, leaving moves 0 and 1 on the board. Each undo takes back a
    // single placement, so the person to move changes each time.
    for (int back = 3; back >= 2; --back) {
        ASSERT_TRUE(View->Turns().CanUndo());
        View->Undo();
        Host.Idle();
        const GameState& now = View->State();
        EXPECT_EQ(now.DiceCount, before[back].DiceCount);
        EXPECT_EQ(now.HumanColour, before[back].HumanColour) << "the same person to move";
        EXPECT_EQ(now.NextDie, before[back].NextDie);
        EXPECT_EQ(now.ComputerDie, before[back].ComputerDie);
        EXPECT_TRUE(InfoNamesToMove(now.HumanColour));
    }
    // Only the cells are repeated; the dice come from the game. The board can match again only if
    // undo also restored what the later dice are drawn from.
    for (int move = 2; move < 4; ++move) {
        Click(CellCentre(cells[move].X, cells[move].Y));
        FinishShowing();
    }
    for (int y = 0; y < Settings.PanelSize; ++y) {
        for (int x = 0; x < Settings.PanelSize; ++x) {
            EXPECT_EQ(View->State().At(x, y), played.At(x, y)) << x << "," << y;
        }
    }
    // These dice were not placed in either run, so they show that the draws after the repeated
    // moves agree too.
    EXPECT_EQ(View->State().NextDie, played.NextDie);
    EXPECT_EQ(View->State().ComputerDie, played.ComputerDie);
}

TEST_F(PlayersGame, TheVerdictNamesTheWinningColourAndTheRecordsStayAsTheyWere) {
    struct Case {
        const char* Name;
        Players Play;
    };
    const Case cases[] = {{"two people", TwoPeople}, {"the computer itself", ComputerItself}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Settings.WaitTime = 0;
        StartWith(c.Play);
        // Taken after the game has begun and before it ends, so any difference found later comes
        // from playing it out.
        const std::vector<int> records = Records();
        std::vector<GameRecord> kept;
        // Set again for each case because `kept` is local to the pass.
        View->OnGameRecorded = [&](const GameRecord& record) { kept.push_back(record); };
        // The loop below takes any message box as the end of the game, so one left from the
        // previous case would stop it before a move was made.
        Host.MessageBoxes.clear();
        // Played out: the computer in virtual time, the people on the first accepted cell.
        while (Host.MessageBoxes.empty()) {
            if (c.Play.BothPeople) {
                PersonPlaces();
            } else {
                Host.AdvanceTime(100);
            }
        }
        ASSERT_EQ(Host.MessageBoxes.size(), 1u);
        const std::string verdict = Host.MessageBoxes.front().Text;
        EXPECT_TRUE(verdict.starts_with("白の勝ち ") || verdict.starts_with("赤の勝ち ") ||
                    verdict.starts_with("引き分け "))
            << verdict;
        EXPECT_NE(verdict.find(" 対 "), std::string::npos) << verdict;
        EXPECT_EQ(Records(), records);
        // The history keeps the game all the same, with who played each colour, and its
        // moves play again to the verdict whichever side's view the game ended in.
        ASSERT_EQ(kept.size(), 1u);
        const GameRecord& record = kept.front();
        EXPECT_EQ(record.Mode, c.Play.BothPeople ? TwoPeopleMode : ComputerItselfMode);
        for (const int32_t colour : {White, Red}) {
            EXPECT_EQ(record.Sides[colour].Person, c.Play.BothPeople) << colour;
        }
        if (c.Play.BothComputers) {
            EXPECT_EQ(record.Sides[White].Level, c.Play.WhiteLevel);
            EXPECT_EQ(record.Sides[Red].Level, Settings.ComputerLevel);
        }
        const ReplayedGame replayed = ReplayRecord(record);
        EXPECT_EQ(replayed.Problem, "");
        // Result.Human counts the dice of PlayerColour, whichever colour that is. With
        // PlayerColour Red, Human 70 and Computer 74, white is 74 and red is 70, and the text
        // sought is "74 対 70".
        const int white =
            record.PlayerColour == White ? record.Result.Human : record.Result.Computer;
        const int red = record.PlayerColour == White ? record.Result.Computer : record.Result.Human;
        const std::string counts =
            std::to_string(std::max(white, red)) + " 対 " + std::to_string(std::min(white, red));
        EXPECT_NE(verdict.find(counts), std::string::npos) << verdict << " / " << counts;
        // The board is already that of the following game: four dice when GameStart and StartType
        // are both 0, otherwise none.
        EXPECT_EQ(View->State().DiceCount,
                  Settings.GameStart == 0 && Settings.StartType == 0 ? 4 : 0)
            << "the next game has begun";
    }
}

TEST(ColourVerdict, NamesTheWinnerWithBothCountsTheWinnersFirst) {
    struct Case {
        int White;
        const char* Text;
    };
    // The 12 by 12 board has 144 cells, all filled, so White's count fixes Red's: 73 leaves 71, 71
    // leaves 73, and 72 is a draw.
    const Case cases[] = {
        {73, "白の勝ち 73 対 71"}, {71, "赤の勝ち 73 対 71"}, {72, "引き分け 72 対 72"}};
    GameSettings settings;
    settings.PanelSize = 12;
    for (const Case& c : cases) {
        GameState state;
        // Fills row by row: i = 13 is column 1 of row 1. The first c.White cells go to White and
        // the rest to Red.
        for (int i = 0; i < 144; ++i) state.At(i % 12, i / 12).Owner = i < c.White ? White : Red;
        const MessageText message = ColourVerdictMessage(state, settings);
        EXPECT_EQ(message.Text, c.Text);
        EXPECT_EQ(message.Icon, c.White == 72 ? MessageIcon::Warning : MessageIcon::Information);
    }
}

TEST_F(PlayersGame, TheComputerPlaysItselfAndPausesOnAKeyAClickOrAMenuCommand) {
    Settings.ComputerLevel = 2;
    StartWith(ComputerItself);
    Watch(4);
    EXPECT_TRUE(InfoNamesToMove(View->Turns().ColourToMove()));
    // Tells a paused game from a running one by letting much virtual time pass and comparing the
    // dice count. When the answer is false the game has really moved on, so later checks start
    // from a fuller board.
    const auto stands = [&] {
        const int count = View->State().DiceCount;
        Host.AdvanceTime(5000);
        return View->State().DiceCount == count;
    };
    Host.PressKey(BoardKey::Place);
    EXPECT_TRUE(View->Turns().IsPaused());
    EXPECT_TRUE(ShowsText(ShownInfo(), 4, 6, "一時停止中", 12));
    EXPECT_TRUE(stands());
    // A different key from the one that paused, so resuming does not depend on pressing Place
    // again.
    Host.PressKey(BoardKey::CursorLeft);
    EXPECT_FALSE(stands()) << "a key lets it go on";
    Click(CellCentre(0, 0));
    EXPECT_TRUE(stands()) << "a click pauses";
    Click(CellCentre(0, 0));
    EXPECT_FALSE(stands());
    View->PauseWatching();
    EXPECT_TRUE(stands()) << "a menu command pauses";
    NewGame();
    EXPECT_FALSE(View->Turns().IsPaused()) << "a new game plays itself";
    EXPECT_FALSE(stands());
}

TEST_F(PlayersGame, AKeptGameResumesInItsOwnModeAndPlaysOnAsTheSameGame) {
    struct Case {
        const char* Name;
        Players Play;
        int WaitTime;
    };
    const Case cases[] = {{"two people", TwoPeople, 0},
                          {"the computer itself", ComputerItself, 0},
                          {"the computer itself, kept in its wait", ComputerItself, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Settings.WaitTime = c.WaitTime;
        StartWith(c.Play);
        // Advances either kind of game by the same number of moves: virtual time for the computer,
        // clicks for people.
        const auto play = [&](int moves) {
            if (c.Play.BothComputers) {
                Watch(moves);
                return;
            }
            for (int i = 0; i < moves; ++i) PersonPlaces();
        };
        play(5);
        // Stops partway into the computer's wait, so the game is kept between two moves.
        if (c.WaitTime > 0) Host.AdvanceTime(1000);
        // The game goes through its text form and back, so a field lost in writing or reading
        // shows up in the checks below.
        const ParsedGame parsed = ParseSavedGame(FormatSavedGame(View->Turns().Save()));
        ASSERT_TRUE(parsed.Game.has_value()) << parsed.Problem;
        EXPECT_EQ(parsed.Game->Play, c.Play);
        // Compared before play goes on, because further draws would move the generator past the
        // kept state.
        EXPECT_EQ(parsed.Game->RandomState, Generator.CurrentState());
        play(5);
        // The uninterrupted game, ten moves in, is the yardstick. The resumed one starts from five
        // moves and plays five more, so both stand at the same point when compared.
        const GameState whole = View->State();

        // The kept game in a window whose options choose the game against the computer.
        View->SetPlayers(Players{});
        View->Resume(*parsed.Game);
        Host.Idle();
        EXPECT_EQ(View->Turns().PlayersNow(), c.Play);
        play(5);
        for (int y = 0; y < Settings.PanelSize; ++y) {
            for (int x = 0; x < Settings.PanelSize; ++x) {
                EXPECT_EQ(View->State().At(x, y), whole.At(x, y)) << x << "," << y;
            }
        }
        // The die not yet placed must agree as well, which shows that the draws continued from
        // where the kept game left them.
        EXPECT_EQ(View->State().NextDie, whole.NextDie);
    }
}

}  // namespace
}  // namespace morva::testing
