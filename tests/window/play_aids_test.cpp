// play_aids_test.cpp: the player's aids on the board window in virtual time — the marks on
// the cells that take the next die, the capture preview under the mouse, keyboard play and
// the fast animation — each read back from the window as the host presents it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/captures.h"
#include "engine/dice.h"
#include "engine/game_text.h"
#include "support/played_positions.h"
#include "view_fixture.h"
#include "window/face_art.h"

namespace morva::testing {
namespace {

// The 4 x 4 dot of a mark, in board coordinates.
Rect MarkRect(Cell cell) {
    const int left = 5 + 33 * cell.X + 14;
    const int top = 13 + 33 * cell.Y + 14;
    return {left, top, left + 4, top + 4};
}

Point OffTheBoard() { return {SideWidth + 2, 2}; }

// The UTF-8 text's characters, each as its bytes.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) characters.emplace_back();
        characters.back() += text[i];
    }
    return characters;
}

// Whether `info` shows `text` in yellow at (x, y) in the 10-pixel face, box and all.
bool ShowsYellowText(const Surface& info, int x, int y, const std::string& text) {
    const Font font(10);
    Surface expected(info.Width(), info.Height());
    expected.Fill(expected.Bounds(), ColourBackground);
    expected.DrawText(x, y, text, font, ColourYellow);
    return SameIn(info, expected, {x, y, x + font.TextWidth(text), y + 10});
}

// The refusal's words as the info panel shows them, read line by line from row `first`:
// each line the longest start of what is left that the picture shows there.
std::string ShownRefusalFrom(const Surface& info, const std::string& words, int first) {
    const std::vector<std::string> characters = Characters(words);
    std::string shown;
    std::size_t next = 0;
    for (int top = first; next < characters.size() && top < 110; top += 11) {
        std::size_t found = 0;
        for (std::size_t n = characters.size() - next; n > 0 && found == 0; --n) {
            std::string line;
            for (std::size_t i = next; i < next + n; ++i) line += characters[i];
            if (ShowsYellowText(info, 4, top, line)) found = n;
        }
        if (found == 0) break;
        for (std::size_t i = next; i < next + found; ++i) shown += characters[i];
        next += found;
    }
    return shown;
}

// The refusal's words as read from the first row where they all are, at most from row 70:
// three lines stand higher than two.
std::string ShownRefusal(const Surface& info, const std::string& words) {
    std::string shown;
    for (int first = 70; first >= 66 && shown != words; --first) {
        shown = ShownRefusalFrom(info, words, first);
    }
    return shown;
}

// A language of its own for every text: the Japanese in brackets, longer, so that it
// breaks elsewhere too.
const char* Bracketed(const char*, const char* source) {
    static std::map<std::string, std::string> texts;  // its texts stay where they are
    return texts.try_emplace(source, std::string("[") + source + "]").first->second.c_str();
}

// The texts in brackets while it lives, and in Japanese again after.
struct BracketedLanguage {
    BracketedLanguage() { SetTextTranslator(Bracketed); }
    ~BracketedLanguage() { SetTextTranslator(nullptr); }
};

class AidsTest : public ViewTest {
protected:
    void StartWith(const PlayAids& aids) {
        Start();
        View->SetPlayAids(aids);
        Host.Idle();
    }

    // The empty cells that show a mark; every other empty cell's dot must be background.
    std::vector<Cell> MarksShown() {
        std::vector<Cell> marked;
        const Surface board = ShownBoard();
        for (int y = 0; y < Settings.PanelSize; ++y) {
            for (int x = 0; x < Settings.PanelSize; ++x) {
                if (View->State().At(x, y).Owner != NoOwner) continue;
                if (FilledWith(board, MarkRect({x, y}), ColourAcceptedMark)) {
                    marked.push_back({x, y});
                } else {
                    EXPECT_TRUE(FilledWith(board, MarkRect({x, y}), ColourBackground))
                        << "leftover of a mark at " << x << "," << y;
                }
            }
        }
        return marked;
    }

    std::vector<Cell> Accepted() {
        std::vector<Cell> cells;
        AcceptedCells(View->State(), Settings, View->State().NextDie, cells);
        return cells;
    }

    // The dice whose shown image differs from their own: those that carry an outline.
    std::vector<Cell> OutlinedShown() {
        std::vector<Cell> outlined;
        const Surface board = ShownBoard();
        for (int y = 0; y < Settings.PanelSize; ++y) {
            for (int x = 0; x < Settings.PanelSize; ++x) {
                const Die& die = View->State().At(x, y);
                if (die.Owner == NoOwner) continue;
                const Surface& image =
                    View->FaceImage(FaceImageIndex(die.Owner, die.Top(), die.Dir[FaceTop]));
                if (!ShowsImage(board, 5 + 33 * x, 13 + 33 * y, image)) outlined.push_back({x, y});
            }
        }
        return outlined;
    }

    enum class Ring { None, Solid, Dotted, Other };

    // The outline that the die on `cell` shows around its own image in `colour`: a solid
    // two-pixel ring, or every other pixel of its outer edge.
    Ring RingShown(Cell cell, Rgb colour) {
        const Die& die = View->State().At(cell.X, cell.Y);
        const Surface& image =
            View->FaceImage(FaceImageIndex(die.Owner, die.Top(), die.Dir[FaceTop]));
        const int left = 5 + 33 * cell.X;
        const int top = 13 + 33 * cell.Y;
        const auto ringDepth = [](int x, int y) {
            return std::min({x, y, ArtSize - 1 - x, ArtSize - 1 - y});
        };
        bool solid = true;
        bool dotted = true;
        bool plain = true;
        for (int y = 0; y < ArtSize; ++y) {
            for (int x = 0; x < ArtSize; ++x) {
                const Rgb shown = BoardPixel(left + x, top + y);
                const bool own = shown == image.Pixel(x, y);
                const bool coloured = shown == colour;
                plain = plain && own;
                solid = solid && (ringDepth(x, y) < 2 ? coloured : own);
                const bool dot = ((y == 0 || y == ArtSize - 1) && x % 2 == 0) ||
                                 ((x == 0 || x == ArtSize - 1) && y % 2 == 0);
                dotted = dotted && (dot ? coloured : own);
            }
        }
        if (plain) return Ring::None;
        if (solid) return Ring::Solid;
        return dotted ? Ring::Dotted : Ring::Other;
    }

    Surface WholeWindow() const {
        Surface copy(Host.Window().Width(), Host.Window().Height());
        copy.Copy(Host.Window(), Host.Window().Bounds(), 0, 0);
        return copy;
    }

    // Ends the human's move with a press on the first accepted cell.
    void PlaceSomewhere() { Click(CellCentre(AcceptedCell().X, AcceptedCell().Y)); }

    // Whether the window shows what the view draws afresh with the pointer at `at`: a
    // window drawn anew keeps nothing of what came before.
    ::testing::AssertionResult ShowsWhatAFreshDrawingDoes(Point at) {
        const Surface shown = WholeWindow();
        View->RedrawAll();
        Host.Idle();
        Move(at);
        return SameIn(Host.Window(), shown, shown.Bounds());
    }
};

TEST_F(AidsTest, MarksStandOnExactlyTheAcceptedCellsOfEachBoardAndDie) {
    struct Case {
        const char* Name;
        std::initializer_list<const char*> Rows;
        Die Next;
    };
    const Case cases[] = {
        {"captures somewhere: only the capturing cells",
         {". . . . .", ". R3 R3 W3 .", ". . R2 . .", ". . W2 . ."},
         MakeDie(White, 3)},
        {"nothing captures: every cell touching a die",
         {". . . .", ". R3 W1 .", ". . . ."},
         MakeDie(White, 5)},
        {"several lines capture", {"W4 R4 . R4 W4", ". . R4 . .", ". . W4 . ."}, MakeDie(White, 4)},
        {"the empty board: all but the corners", {}, MakeDie(White, 1)},
    };
    StartWith({true, false, false});
    for (const Case& c : cases) {
        GameState state = View->State();
        LoadBoard(state, c.Rows, Settings.PanelSize, 3, 3);
        state.NextDie = c.Next;
        View->SetPosition(state);
        Host.Idle();
        EXPECT_FALSE(Accepted().empty()) << c.Name;
        EXPECT_EQ(MarksShown(), Accepted()) << c.Name;
        EXPECT_EQ(View->MarkedCells(), Accepted()) << c.Name;
    }
}

TEST_F(AidsTest, MarksFollowEveryTurnOfTheNextDieAndGoDuringTheComputersTurn) {
    Settings.NextDiceTurn = 2;
    Settings.WaitTime = 2;
    StartWith({true, false, false});
    PutBoard({". . . . . .", ". R3 R3 W3 R5 .", ". . R2 R6 W2 .", ". . W2 W6 . ."}, 3, 3);
    SetNextDie(MakeDie(White, 3));
    ASSERT_EQ(MarksShown(), Accepted());
    const std::vector<Cell> before = Accepted();
    // The spin buttons, a side face of the net, and the keys that do the same.
    const std::function<void()> turns[] = {
        [&] {
            Click({9 + 5, 22 + 5});
        },
        [&] {
            Click({49 + 5, 22 + 5});
        },
        [&] { Host.PressKey(BoardKey::SpinRight); },
        [&] { Host.PressKey(BoardKey::TipEast); },
    };
    bool changed = false;
    for (const auto& turn : turns) {
        turn();
        EXPECT_EQ(MarksShown(), Accepted());
        changed = changed || Accepted() != before;
    }
    EXPECT_TRUE(changed) << "the turns should have moved some marks";

    PlaceSomewhere();
    ASSERT_TRUE(View->Turns().Busy());
    EXPECT_TRUE(MarksShown().empty());
    EXPECT_TRUE(View->MarkedCells().empty());
    Host.AdvanceTime(2 * WaitTimerPeriod + 4 * BlinkTimerPeriod);
    ASSERT_FALSE(View->Turns().Busy());
    EXPECT_EQ(MarksShown(), Accepted()) << "back on the human's turn";

    NewGame();
    EXPECT_EQ(MarksShown(), Accepted()) << "a new game";
}

TEST_F(AidsTest, WithEveryAidOffTheWindowIsPixelForPixelAsWithoutThem) {
    Start();
    PutBoard({". . . . .", ". R3 R3 W3 .", ". . R2 . ."}, 3, 3);
    SetNextDie(MakeDie(White, 3));
    Move(CellCentre(3, 4));
    const Surface plain = WholeWindow();
    View->SetPlayAids({true, true, false});
    Host.Idle();
    View->SetPlayAids({});
    Host.Idle();
    EXPECT_TRUE(SameIn(Host.Window(), plain, plain.Bounds()));
}

TEST_F(AidsTest, PreviewCountsAndOutlinesWhatThePlacementThenTurnsOnEveryCell) {
    struct Case {
        const char* Name;
        int AutoTurn;
        int SetDiceTurn;
        uint32_t Seed;  // of a played position, 0 for the drawn board below
        int Plies;
    };
    const Case cases[] = {
        {"plain", 0, 0, 11, 30},
        {"chains", 1, 0, 12, 40},
        {"rolls", 0, 1, 13, 40},
        {"both", 1, 1, 14, 50},
        {"both, late in the game", 1, 1, 15, 90},
        {"a drawn chain", 1, 0, 0, 0},
        {"a drawn chain, rolled", 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        Settings.AutoTurn = c.AutoTurn;
        Settings.SetDiceTurn = c.SetDiceTurn;
        StartWith({false, true, false});
        if (c.Seed != 0) {
            View->SetPosition(PlayedPosition(Settings, c.Seed, c.Plies));
        } else {
            // W3 on (3, 3) takes R3 to its right, which takes the R3 below it in a chain.
            PutBoard({".  R3 W3", ".  R3 .", ".  W3 ."}, 3, 3);
            SetNextDie(MakeDie(White, 3));
        }
        Host.Idle();
        const GameState position = View->State();
        const Surface board = ShownBoard();
        const Surface info = ShownInfo();
        bool sawChain = false;
        for (int y = 0; y < Settings.PanelSize; ++y) {
            for (int x = 0; x < Settings.PanelSize; ++x) {
                if (position.At(x, y).Owner != NoOwner) continue;
                SCOPED_TRACE(::testing::Message() << c.Name << " at " << x << "," << y);
                Move(CellCentre(x, y));
                ASSERT_TRUE(View->ShownPreview().has_value());
                const CapturePreview& preview = *View->ShownPreview();
                const Placement rule = CheckHumanPlacement(position, Settings, x, y);
                EXPECT_EQ(preview.Outcome, rule);
                if (rule != Placement::Placed) {
                    EXPECT_TRUE(OutlinedShown().empty());
                    continue;
                }
                auto placed = std::make_unique<GameState>(position);
                const int turned = PlaceDie(*placed, Settings, x, y, position.NextDie).Turned();
                EXPECT_EQ(preview.Turned, turned);
                std::vector<Cell> changed;
                for (int cy = 0; cy < Settings.PanelSize; ++cy) {
                    for (int cx = 0; cx < Settings.PanelSize; ++cx) {
                        if (Cell{cx, cy} == Cell{x, y}) continue;
                        if (!(placed->At(cx, cy) == position.At(cx, cy)))
                            changed.push_back({cx, cy});
                    }
                }
                EXPECT_EQ(static_cast<int>(changed.size()), turned);
                EXPECT_EQ(OutlinedShown(), changed);
                // Solid rings on what the die's own lines turn, which is all it turns
                // without chains; dotted ones on what only its chains reach.
                GameSettings withoutChains = Settings;
                withoutChains.AutoTurn = 0;
                auto runOnly = std::make_unique<GameState>(position);
                PlaceDie(*runOnly, withoutChains, x, y, position.NextDie);
                const Rgb colour = position.HumanColour == White ? ColourWhite : ColourRed;
                for (const Cell& die : changed) {
                    const bool ofTheRun = !(runOnly->At(die.X, die.Y) == position.At(die.X, die.Y));
                    EXPECT_EQ(RingShown(die, colour), ofTheRun ? Ring::Solid : Ring::Dotted)
                        << "the die at " << die.X << "," << die.Y;
                    sawChain = sawChain || !ofTheRun;
                }
                char count[48];
                std::snprintf(count, sizeof count, "返せるｻｲｺﾛ：%d個", turned);
                EXPECT_TRUE(ShowsText(ShownInfo(), 4, 70, count, 12));
            }
        }
        // Rolled, the taken R3 shows another top, and its chain closes nothing.
        if (c.Seed == 0 && c.SetDiceTurn == 0) {
            EXPECT_TRUE(sawChain) << c.Name << ": the drawn chain was not outlined";
        }
        // Off the board the outlines and the text go without a trace.
        Move(OffTheBoard());
        EXPECT_FALSE(View->ShownPreview().has_value());
        EXPECT_TRUE(SameIn(ShownBoard(), board, board.Bounds())) << c.Name;
        EXPECT_TRUE(SameIn(ShownInfo(), info, info.Bounds())) << c.Name;
    }
}

TEST_F(AidsTest, ARefusedCellShowsItsRulesWordsAndNothingShowsOnTheComputersTurn) {
    Settings.WaitTime = 3;
    StartWith({false, true, false});
    PutBoard({". . . . .", ". R3 R3 W3 .", ". . R2 . ."}, 3, 3);
    SetNextDie(MakeDie(White, 3));
    const Surface info = ShownInfo();
    struct Case {
        Cell At;
        Placement Rule;
    };
    const Case cases[] = {{{0, 0}, Placement::ContactRefused},
                          {{6, 5}, Placement::MustCaptureRefused},
                          {{3, 4}, Placement::Placed}};
    for (const Case& c : cases) {
        Move(CellCentre(c.At.X, c.At.Y));
        ASSERT_TRUE(View->ShownPreview().has_value());
        EXPECT_EQ(View->ShownPreview()->Outcome, c.Rule);
        // The wait's rows give way to the preview: the refusal box's very words.
        EXPECT_FALSE(SameIn(ShownInfo(), info, {0, 66, SideWidth, 101}));
        if (c.Rule != Placement::Placed) {
            const std::string words = RefusalMessage(c.Rule).Text;
            EXPECT_EQ(ShownRefusal(ShownInfo(), words), words);
        }
    }
    Move(OffTheBoard());
    EXPECT_TRUE(SameIn(ShownInfo(), info, info.Bounds())) << "the wait's rows are back";

    Move(CellCentre(3, 4));
    Click(CellCentre(3, 4));
    FinishShowing();
    ASSERT_TRUE(View->Turns().Busy());
    Host.PressKey(BoardKey::CursorLeft);
    Move(CellCentre(6, 3));
    EXPECT_FALSE(View->ShownPreview().has_value());
    EXPECT_TRUE(OutlinedShown().empty());

    // Back on the human's turn with the hover where the die was placed: no preview of a
    // cell that holds a die.
    Host.AdvanceTime(3 * WaitTimerPeriod + 4 * BlinkTimerPeriod);
    FinishShowing();
    ASSERT_FALSE(View->Turns().Busy());
    EXPECT_FALSE(View->ShownPreview().has_value());
    EXPECT_TRUE(OutlinedShown().empty());
}

TEST_F(AidsTest, ThePreviewsWordsAreNeverLeftFromBeforeWhateverChangedMeanwhile) {
    Settings.WaitTime = 2;
    const std::initializer_list<const char*> board = {". . . . .", ". R3 R3 W3 .", ". . R2 . ."};
    // Two cells far from every die, where the contact rule gives the same words; the
    // pointer goes from one to the other over each change.
    const Point before = CellCentre(0, 0);
    const Point after = CellCentre(1, 0);
    std::unique_ptr<BracketedLanguage> language;
    struct Step {
        const char* Name;
        std::function<void()> Change;
    };
    const Step steps[] = {
        {"nothing", [] {}},
        {"the language",
         [&] {
             language = std::make_unique<BracketedLanguage>();
             View->RedrawAll();
         }},
        {"the language back",
         [&] {
             language.reset();
             View->RedrawAll();
         }},
        {"a new game", [&] { View->NewGame(); }},
        {"a hint and its blinking",
         [&] {
             View->ShowHint();
             Host.AdvanceTime(4 * HintTimerPeriod);
         }},
        {"the computer's turn with its wait bar",
         [&] {
             PlaceSomewhere();
             Host.AdvanceTime(2 * WaitTimerPeriod + 4 * BlinkTimerPeriod);
         }},
        {"a move taken back", [&] { View->Undo(); }},
        {"the records, at the end of a game",
         [&] {
             constexpr const char* odd = "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1";
             constexpr const char* even = "W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2";
             PutBoard({"W1 .  W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", odd, even, odd, even, odd, even, odd,
                       even, odd, even, odd});
             SetNextDie(MakeDie(White, 6));
             Click(CellCentre(1, 0));
             ASSERT_EQ(Settings.Versus, 1);
         }},
    };
    StartWith({false, true, false});
    for (const Step& step : steps) {
        PutBoard(board, 3, 3);
        SetNextDie(MakeDie(White, 3));
        Move(before);
        ASSERT_EQ(View->ShownPreview()->Outcome, Placement::ContactRefused) << step.Name;
        step.Change();
        Host.Idle();
        Move(after);
        ASSERT_TRUE(View->ShownPreview().has_value()) << step.Name;
        const std::string words = RefusalMessage(View->ShownPreview()->Outcome).Text;
        EXPECT_EQ(ShownRefusal(ShownInfo(), words), words) << step.Name;
        EXPECT_TRUE(ShowsWhatAFreshDrawingDoes(after)) << step.Name;
    }
}

TEST_F(AidsTest, ArrowKeysMoveTheCursorWithTheHoverFrameAndStopAtTheEdges) {
    Start();
    PutBoard({". W1", "R1 ."}, 5, 5);
    Move(CellCentre(4, 4));
    ASSERT_EQ(View->CursorCell(), (Cell{4, 4}));
    struct Step {
        BoardKey Key;
        Cell Then;
    };
    const Step steps[] = {
        {BoardKey::CursorRight, {5, 4}}, {BoardKey::CursorDown, {5, 5}},
        {BoardKey::CursorRight, {6, 5}}, {BoardKey::CursorUp, {6, 4}},
        {BoardKey::CursorLeft, {5, 4}},
    };
    for (const Step& s : steps) {
        Host.PressKey(s.Key);
        EXPECT_EQ(View->CursorCell(), s.Then);
        const bool empty = View->State().At(s.Then.X, s.Then.Y).Owner == NoOwner;
        EXPECT_EQ(View->HoveredCell(), empty ? std::optional<Cell>(s.Then) : std::nullopt);
        // The frame stands on the cell, empty or not: on a die, framed on its image.
        EXPECT_TRUE(FilledWith(ShownBoard(),
                               {5 + 33 * s.Then.X + 1, 13 + 33 * s.Then.Y + 1,
                                5 + 33 * s.Then.X + 31, 13 + 33 * s.Then.Y + 2},
                               ColourYellow));
        EXPECT_EQ(OutlinedShown(), empty ? std::vector<Cell>{} : std::vector<Cell>{s.Then})
            << "the die left behind shows its own image again";
    }
    // The preview follows the cursor as it follows the mouse.
    View->SetPlayAids({false, true, false});
    Host.PressKey(BoardKey::CursorDown);
    ASSERT_TRUE(View->ShownPreview().has_value());
    EXPECT_EQ(*View->ShownPreview(), PreviewPlacement(View->State(), Settings, {5, 5}));
    Host.PressKey(BoardKey::CursorRight);
    EXPECT_FALSE(View->ShownPreview().has_value()) << "a die stands under the cursor";
    Move(CellCentre(0, 0));
    EXPECT_TRUE(OutlinedShown().empty()) << "the mouse takes the frame off the die";
    Host.PressKey(BoardKey::CursorLeft);
    Host.PressKey(BoardKey::CursorUp);
    EXPECT_EQ(View->CursorCell(), (Cell{0, 0}));
    Move(CellCentre(11, 11));
    Host.PressKey(BoardKey::CursorRight);
    Host.PressKey(BoardKey::CursorDown);
    EXPECT_EQ(View->CursorCell(), (Cell{11, 11}));
}

TEST_F(AidsTest, SpaceOrReturnPlacesAsAClickWithItsRefusalBoxes) {
    Start();
    PutBoard({". . . . .", ". R3 R3 W3 .", ". . R2 . ."}, 3, 3);
    SetNextDie(MakeDie(White, 3));
    // Refused: the contact rule's and the capture rule's boxes, nothing placed.
    const Cell refused[] = {{0, 0}, {6, 5}};
    for (const Cell cell : refused) {
        Move(CellCentre(cell.X, cell.Y));
        Host.MessageBoxes.clear();
        Host.PressKey(BoardKey::Place);
        ASSERT_EQ(Host.MessageBoxes.size(), 1u);
        EXPECT_EQ(
            Host.MessageBoxes[0].Text,
            RefusalMessage(CheckHumanPlacement(View->State(), Settings, cell.X, cell.Y)).Text);
        EXPECT_EQ(View->State().At(cell.X, cell.Y).Owner, NoOwner);
    }
    // Accepted: the die lands by key alone and its captures turn.
    Move(CellCentre(3, 4));
    Host.PressKey(BoardKey::CursorRight);
    Host.PressKey(BoardKey::CursorLeft);
    Host.MessageBoxes.clear();
    Host.PressKey(BoardKey::Place);
    EXPECT_TRUE(Host.MessageBoxes.empty());
    EXPECT_EQ(View->State().At(3, 4).Owner, White);
    EXPECT_EQ(View->State().At(4, 4).Owner, White);
    EXPECT_EQ(View->State().At(5, 4).Owner, White);
    EXPECT_FALSE(View->CheckPanelShown());
}

TEST_F(AidsTest, SpinAndTipKeysTurnTheNextDieWhereTheSettingAllowsIt) {
    struct Case {
        BoardKey Key;
        int NextDiceTurn;
        bool Turns;
        std::function<Die(const Die&)> Expected;
    };
    const auto spin = [](int j) { return [j](const Die& d) { return SpinDie(d, j); }; };
    const auto roll = [](int k) { return [k](const Die& d) { return RollDie(d, k); }; };
    const Case cases[] = {
        {BoardKey::SpinLeft, 1, true, spin(0)},  {BoardKey::SpinRight, 1, true, spin(1)},
        {BoardKey::SpinLeft, 2, true, spin(0)},  {BoardKey::SpinRight, 0, false, spin(1)},
        {BoardKey::TipNorth, 2, true, roll(0)},  {BoardKey::TipWest, 2, true, roll(1)},
        {BoardKey::TipSouth, 2, true, roll(2)},  {BoardKey::TipEast, 2, true, roll(3)},
        {BoardKey::TipNorth, 1, false, roll(0)}, {BoardKey::TipEast, 0, false, roll(3)},
    };
    for (const Case& c : cases) {
        Settings.NextDiceTurn = c.NextDiceTurn;
        Start();
        const Die before = View->State().NextDie;
        Host.PressKey(c.Key);
        const Die expected = c.Turns ? c.Expected(before) : before;
        EXPECT_TRUE(View->State().NextDie == expected)
            << static_cast<int>(c.Key) << " with NextDiceTurn " << c.NextDiceTurn;
    }
}

TEST_F(AidsTest, NoKeyActsDuringTheComputersTurn) {
    Settings.NextDiceTurn = 2;
    Settings.WaitTime = 2;
    Start();
    PlaceSomewhere();
    ASSERT_TRUE(View->Turns().Busy());
    const GameState before = View->State();
    const Cell cursor = View->CursorCell();
    for (BoardKey key : {BoardKey::CursorLeft, BoardKey::CursorDown, BoardKey::Place,
                         BoardKey::SpinLeft, BoardKey::SpinRight, BoardKey::TipNorth,
                         BoardKey::TipWest, BoardKey::TipSouth, BoardKey::TipEast}) {
        Host.PressKey(key);
        EXPECT_EQ(View->CursorCell(), cursor);
        EXPECT_TRUE(View->State().NextDie == before.NextDie);
        EXPECT_EQ(View->State().DiceCount, before.DiceCount);
    }
    EXPECT_TRUE(Host.MessageBoxes.empty());
}

TEST_F(AidsTest, TheKeyCursorFramesADieInYellowAndBlackAndItsImageComesBack) {
    Start();
    PutBoard({"W1 R1 ."}, 5, 5);
    Move(CellCentre(7, 5));
    // The ring inside the image's black outline, and the ring inside that.
    const auto ring = [](Cell cell, int in) {
        const Rect r{6 + 33 * cell.X + in, 14 + 33 * cell.Y + in, 36 + 33 * cell.X - in,
                     44 + 33 * cell.Y - in};
        return std::vector<Rect>{{r.Left, r.Top, r.Right, r.Top + 1},
                                 {r.Left, r.Bottom - 1, r.Right, r.Bottom},
                                 {r.Left, r.Top, r.Left + 1, r.Bottom},
                                 {r.Right - 1, r.Top, r.Right, r.Bottom}};
    };
    const auto framed = [&](Cell cell) -> ::testing::AssertionResult {
        const Surface board = ShownBoard();
        for (const Rect& edge : ring(cell, 0)) {
            ::testing::AssertionResult yellow = FilledWith(board, edge, ColourYellow);
            if (!yellow) return yellow;
        }
        for (const Rect& edge : ring(cell, 1)) {
            ::testing::AssertionResult black = FilledWith(board, edge, ColourBlack);
            if (!black) return black;
        }
        return ::testing::AssertionSuccess();
    };
    // The red die, then the white one: each framed whole while the cursor is on it.
    for (const Cell cell : {Cell{6, 5}, Cell{5, 5}}) {
        Host.PressKey(BoardKey::CursorLeft);
        ASSERT_EQ(View->CursorCell(), cell);
        EXPECT_TRUE(framed(cell)) << cell.X;
        EXPECT_EQ(OutlinedShown(), (std::vector<Cell>{cell}));
    }
    // Off the dice, both show their own images again.
    Host.PressKey(BoardKey::CursorLeft);
    EXPECT_TRUE(OutlinedShown().empty());
}

TEST_F(AidsTest, TheKeyCursorsFrameLeavesItsDieWhenTheComputersTurnBegins) {
    Settings.WaitTime = 2;
    Start();
    PutBoard({"W1 R1 ."}, 5, 5);
    SetNextDie(MakeDie(White, 3));  // turns nothing: the red die keeps its image
    // The mouse rests on a cell that takes the die while the keys frame the red die.
    Move(CellCentre(7, 5));
    Host.PressKey(BoardKey::CursorLeft);
    ASSERT_EQ(View->CursorCell(), (Cell{6, 5}));
    ASSERT_EQ(OutlinedShown(), (std::vector<Cell>{{6, 5}}));
    // A press where the mouse stands, with no move before it, places there.
    Click(CellCentre(7, 5));
    ASSERT_EQ(View->State().At(7, 5).Owner, White);
    ASSERT_TRUE(View->Turns().Busy());
    EXPECT_TRUE(OutlinedShown().empty()) << "the frame stays while the computer moves";
    Host.AdvanceTime(2 * WaitTimerPeriod + 4 * BlinkTimerPeriod);
    ASSERT_FALSE(View->Turns().Busy());
    EXPECT_TRUE(OutlinedShown().empty()) << "the frame comes back with no key pressed";
}

TEST_F(AidsTest, FastAnimationQuartersTheCaptureStepsAndTheBlinkOnly) {
    struct Case {
        bool Fast;
        int Capture;
        int Blink;
    };
    const Case cases[] = {{false, 50, 300}, {true, 12, 75}};
    for (const Case& c : cases) {
        Settings.NextDiceTurn = 1;
        StartWith({false, false, c.Fast});
        PutBoard({". R3 R3 W3"}, 3, 3);
        SetNextDie(MakeDie(White, 3));
        Click({9 + 5, 22 + 5});
        EXPECT_EQ(Host.TimerPeriod(SpinPressTimer), SpinPressMilliseconds) << "the spin press";
        Host.AdvanceTime(SpinPressMilliseconds);
        SetNextDie(MakeDie(White, 3));
        Click(CellCentre(3, 3));
        EXPECT_EQ(Host.TimerPeriod(StepTimer), c.Capture) << c.Fast;
        // Two dice turn: the second a step after the first, and the turn passes a step later.
        Host.AdvanceTime(2 * c.Capture - 1);
        EXPECT_TRUE(View->Turns().ShowingPlacement()) << c.Fast;
        Host.AdvanceTime(1);
        EXPECT_FALSE(View->Turns().ShowingPlacement()) << c.Fast;
        ASSERT_TRUE(Host.TimerRunning(BlinkTimer));
        EXPECT_EQ(Host.TimerPeriod(BlinkTimer), c.Blink);
        // The computer's die lands after its four blink steps, in virtual time.
        const int dice = View->State().DiceCount;
        Host.AdvanceTime(4 * c.Blink - 1);
        EXPECT_EQ(View->State().DiceCount, dice);
        Host.AdvanceTime(1);
        EXPECT_EQ(View->State().DiceCount, dice + 1);
    }
}

}  // namespace
}  // namespace morva::testing
