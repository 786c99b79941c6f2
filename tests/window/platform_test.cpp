// platform_test.cpp: the surfaces' drawing operations read back pixel by pixel, the panel
// font, the virtual-time host, and the Qt board widget's events and picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/board_widget.h"
#include "platform/fake_host.h"
#include "platform/line_breaks.h"
#include "platform/qt_internals.h"
#include "platform/surface.h"

namespace morva {

// GoogleTest finds this function through the namespace of Rect, so it stands in morva itself and
// not in the unnamed namespace below. With it a failed comparison shows the four edges instead of
// raw bytes.
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << "{" << rect.Left << ", " << rect.Top << ", " << rect.Right << ", " << rect.Bottom
         << "}";
}

namespace {

// These colours carry no alpha, which is why pixels read from a QImage are masked with 0xFFFFFF
// before they are compared with them.
constexpr Rgb Green = MakeRgb(0, 80, 0);
constexpr Rgb Yellow = MakeRgb(255, 255, 0);
constexpr Rgb White = MakeRgb(255, 255, 255);

// Presents one rectangle of `source` with its top-left corner at (x, y) of the window.
void PresentRect(Host& host, const Surface& source, const Rect& rect, int x, int y) {
    // Present() takes the place of the source's own corner, not of the rectangle's, hence the
    // subtraction. To put the corner of {1, 1, 3, 3} at (18, 9), the source stands at (17, 8).
    host.Present(source, std::span(&rect, 1), x - rect.Left, y - rect.Top);
}

// The pixels of a surface that have `colour`, as "x,y" strings, within a rectangle.
std::set<std::string> PixelsOf(const Surface& surface, const Rect& area, Rgb colour) {
    // A set makes the comparison independent of the scanning order, and the strings make a failure
    // readable. The right and bottom edges are left out, as in the rectangles that are drawn.
    std::set<std::string> found;
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            if (surface.Pixel(x, y) == colour) {
                found.insert(std::to_string(x) + "," + std::to_string(y));
            }
        }
    }
    return found;
}

// Writes its points in the same "x,y" form as PixelsOf(), so that the two sets can be compared
// directly.
std::set<std::string> Points(std::initializer_list<std::pair<int, int>> points) {
    std::set<std::string> result;
    for (const auto& [x, y] : points) result.insert(std::to_string(x) + "," + std::to_string(y));
    return result;
}

TEST(Surface, FillCoversLeftAndTopButNotRightAndBottom) {
    Surface surface(8, 6);
    // Columns 2 to 4 and rows 1 to 2 are filled, six pixels; column 5 and row 3 stay clear.
    surface.Fill({2, 1, 5, 3}, Yellow);
    EXPECT_EQ(PixelsOf(surface, surface.Bounds(), Yellow),
              Points({{2, 1}, {3, 1}, {4, 1}, {2, 2}, {3, 2}, {4, 2}}));
}

TEST(Surface, FillClipsAtEveryEdge) {
    Surface surface(4, 3);
    surface.Fill({-5, -5, 50, 50}, Yellow);
    // The whole 4 x 3 surface, 12 pixels, and nothing written beyond it.
    EXPECT_EQ(PixelsOf(surface, surface.Bounds(), Yellow).size(), 12u);
    Surface empty;
    empty.Fill({0, 0, 10, 10}, Yellow);  // nothing to draw on, nothing breaks
    EXPECT_EQ(empty.Width(), 0);
}

TEST(Surface, FrameOutlinesTheRectangleOnly) {
    Surface surface(8, 8);
    // The right and bottom edges are exclusive here too, so the outline runs along columns 1 and 4
    // and rows 2 and 5: 12 pixels, with the 2 x 2 inside left alone.
    surface.Frame({1, 2, 5, 6}, White);
    EXPECT_EQ(PixelsOf(surface, surface.Bounds(), White), Points({{1, 2},
                                                                  {2, 2},
                                                                  {3, 2},
                                                                  {4, 2},
                                                                  {1, 5},
                                                                  {2, 5},
                                                                  {3, 5},
                                                                  {4, 5},
                                                                  {1, 3},
                                                                  {1, 4},
                                                                  {4, 3},
                                                                  {4, 4}}));
}

TEST(Surface, LineStopsOnePixelBeforeItsEnd) {
    struct Case {
        int X0, Y0, X1, Y1;
        std::set<std::string> Expected;
    };
    // The end pixel is left out whichever way the line runs: going up from row 5 to row 1 stops at
    // row 2. A line that ends where it starts therefore draws nothing.
    const Case cases[] = {
        {1, 2, 5, 2, Points({{1, 2}, {2, 2}, {3, 2}, {4, 2}})},
        {3, 5, 3, 1, Points({{3, 5}, {3, 4}, {3, 3}, {3, 2}})},
        {0, 0, 3, 3, Points({{0, 0}, {1, 1}, {2, 2}})},
        {4, 4, 4, 4, {}},
    };
    for (const Case& c : cases) {
        Surface surface(8, 8);
        surface.Line(c.X0, c.Y0, c.X1, c.Y1, Yellow);
        EXPECT_EQ(PixelsOf(surface, surface.Bounds(), Yellow), c.Expected)
            << c.X0 << "," << c.Y0 << " to " << c.X1 << "," << c.Y1;
    }
}

TEST(Surface, CopyClipsToSourceAndDestination) {
    Surface source(4, 4);
    source.Fill(source.Bounds(), Yellow);
    // The one white pixel marks the source's corner, so a copy that lands shifted is told from one
    // that is merely clipped.
    source.Fill({0, 0, 1, 1}, White);
    struct Case {
        Rect From;
        int X, Y;
        std::set<std::string> YellowPixels;
        std::set<std::string> WhitePixels;
    };
    // Clipping must not move what remains. In the last row the rectangle starts one pixel before
    // the source, so source pixel (0, 0) lands at (1, 1), not at (0, 0).
    const Case cases[] = {
        {{0, 0, 2, 2}, 1, 1, Points({{2, 1}, {1, 2}, {2, 2}}), Points({{1, 1}})},
        // Off the destination's top-left: only the bottom-right pixel lands.
        {{0, 0, 2, 2}, -1, -1, Points({{0, 0}}), {}},
        // Off its bottom-right corner.
        {{0, 0, 4, 4}, 4, 4, {}, Points({{4, 4}})},
        // A source rectangle beyond the source copies only what exists.
        {{-1, -1, 2, 2}, 0, 0, Points({{2, 1}, {1, 2}, {2, 2}}), Points({{1, 1}})},
    };
    for (const Case& c : cases) {
        // A fresh target for each copy, so that pixels of the previous one are not counted.
        Surface target(5, 5);
        target.Copy(source, c.From, c.X, c.Y);
        EXPECT_EQ(PixelsOf(target, target.Bounds(), Yellow), c.YellowPixels) << c.X << "," << c.Y;
        EXPECT_EQ(PixelsOf(target, target.Bounds(), White), c.WhitePixels) << c.X << "," << c.Y;
    }
}

TEST(Surface, NotesEveryRectangleDrawnOnOnceAndClipped) {
    const Font font(12);
    struct Case {
        const char* What;
        std::function<void(Surface&)> Draw;
        std::vector<Rect> Expected;
    };
    // The changes tell the window what to repaint, so they may be larger than what was drawn but
    // not smaller. The line from (30, 5) to (10, 8) is noted as {10, 5, 31, 9}, its end pixel
    // included although it is not drawn.
    const Case cases[] = {
        {"nothing", [](Surface&) {}, {}},
        {"a fill, clipped",
         [](Surface& s) {
             s.Fill({-5, 90, 10, 120}, Green);
         },
         {{0, 90, 10, 100}}},
        {"a frame, whole",
         [](Surface& s) {
             s.Frame({10, 10, 40, 40}, Green);
         },
         {{10, 10, 40, 40}}},
        {"a line, both ends", [](Surface& s) { s.Line(30, 5, 10, 8, Green); }, {{10, 5, 31, 9}}},
        {"a copy, clipped",
         [](Surface& s) {
             const Surface image(32, 32);
             // At (180, -10) the 32 x 32 image reaches to (212, 22), and the 200 x 100 surface
             // cuts that to {180, 0, 200, 22}.
             s.Copy(image, image.Bounds(), 180, -10);
         },
         {{180, 0, 200, 22}}},
        {"text over its box",
         [&](Surface& s) { s.DrawText(4, 6, "待ち時間", font, White); },
         {{4, 6, 4 + font.TextWidth("待ち時間"), 18}}},
        {"a rectangle inside one already noted",
         [](Surface& s) {
             s.Fill({0, 0, 50, 50}, Green);
             // Lies wholly inside the fill before it, so it adds no entry of its own.
             s.Fill({10, 10, 20, 20}, White);
         },
         {{0, 0, 50, 50}}},
        {"one that holds those noted before",
         [](Surface& s) {
             s.Fill({10, 10, 20, 20}, White);
             s.Fill({30, 30, 40, 40}, White);
             s.Fill({60, 60, 70, 70}, White);
             // Takes the place of the two fills it contains. The one at (60, 60) lies outside, so
             // it stays and comes first in the list.
             s.Fill({0, 0, 50, 50}, Green);
         },
         {{60, 60, 70, 70}, {0, 0, 50, 50}}},
        {"beyond sixteen, their bounding box",
         [](Surface& s) {
             // The seventeenth fill, with i = 16, covers {160, 32, 165, 37}. Joined with the first
             // at (0, 0) this gives the single rectangle {0, 0, 165, 37}.
             for (int i = 0; i < 17; ++i) s.Fill({10 * i, 2 * i, 10 * i + 5, 2 * i + 5}, Green);
         },
         {{0, 0, 165, 37}}},
    };
    for (const Case& c : cases) {
        Surface surface(200, 100);
        c.Draw(surface);
        // Taking the changes also empties the list, so a second call without any drawing in
        // between returns nothing.
        EXPECT_EQ(surface.TakeChanges(), c.Expected) << c.What;
        EXPECT_TRUE(surface.TakeChanges().empty()) << c.What << ": taken once";
    }
}

TEST(Surface, FromPixelsDropsAlpha) {
    // The top byte is dropped whatever it holds: the opaque first pixel and the second one with
    // alpha 0 both keep their full colour.
    const Surface surface = Surface::FromPixels(2, 1, {0xFF102030u, 0x00405060u});
    EXPECT_EQ(surface.Pixel(0, 0), 0x102030u);
    EXPECT_EQ(surface.Pixel(1, 0), 0x405060u);
}

TEST(LineBreaks, TellsBreaksBetweenWordsFromThoseInsideOne) {
    struct Case {
        const char* Text;
        // Each break as the text before it, and whether a word ends there.
        std::vector<std::pair<std::string, bool>> Breaks;
    };
    // The flag separates good places to break, where a word ends, from those inside a word that
    // are merely permitted. Places where no break may come do not appear in the list, so a missing
    // entry is tested as much as a present one.
    const Case cases[] = {
        {"A die.", {{"A ", true}}},
        // Kanji after kana begin a word; the kana after a kanji stay with it.
        {"返せる場所", {{"返", false}, {"返せ", false}, {"返せる", true}, {"返せる場", false}}},
        // A katakana word parts nowhere before its long vowel or a small kana.
        {"のコンピュータ",
         {{"の", true}, {"のコ", false}, {"のコン", false}, {"のコンピュー", false}}},
        // Nothing before 、 and 」, nor after 「.
        {"「角」、は", {{"「角」、", true}}},
        {"ｻｲｺﾛ回転",
         {{"ｻ", false}, {"ｻｲ", false}, {"ｻｲｺ", false}, {"ｻｲｺﾛ", true}, {"ｻｲｺﾛ回", false}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const std::string text = c.Text;
        std::vector<std::pair<std::string, bool>> found;
        for (const LineBreak& at : LineBreaks(text)) {
            // The offset counts bytes of the UTF-8 text, not characters: the break after 返 stands
            // at 3. An offset inside a character would give a broken string here and fail the
            // comparison.
            found.emplace_back(text.substr(0, at.Offset), at.BetweenWords);
        }
        EXPECT_EQ(found, c.Breaks) << c.Text;
    }
}

TEST(Font, ResolvesTheJapaneseGothicFace) {
    for (const int cell : {10, 12}) {
        const Font font(cell);
        // fontconfig gives the face's name in the language of the locale.
        const std::string family = font.Family();
        EXPECT_TRUE(family == "IPAGothic" || family == "IPAゴシック" ||
                    family == "Noto Sans Mono CJK JP")
            << family;
        // Fixed pitch: a full-width character is two half-width ones.
        EXPECT_EQ(font.TextWidth("勝"), 2 * font.TextWidth("a")) << cell;
        // Four half-width katakana take the room of two full-width ones.
        EXPECT_EQ(font.TextWidth("ｻｲｺﾛ"), 2 * font.TextWidth("サ")) << cell;
    }
}

TEST(Font, DrawsLatinTextInInconsolataAsWideAsInTheJapaneseFace) {
    for (const int cell : {10, 12}) {
        const Font font(cell);
        EXPECT_EQ(font.LatinFamily(), "Inconsolata");
        // A half-width character of the Japanese face, and an English line as wide as the
        // same count of them, so that every box fitted to Japanese holds English too.
        const int half = font.TextWidth("勝") / 2;
        // The text has 19 characters, its four spaces in a row included.
        EXPECT_EQ(font.TextWidth("Games played    999"), 19 * half) << cell;
        // Narrow and wide letters side by side, which a proportional face would not fit into three
        // equal widths.
        EXPECT_EQ(font.TextWidth("mil"), 3 * half) << cell;
        const Font::Impl& faces = font.Internals();
        EXPECT_TRUE(faces.IsLatin(QStringLiteral("< Next die > -- x")));
        // One character outside the Latin range moves the whole text to the Japanese face.
        // Half-width katakana and the full-width space count as Japanese too.
        for (const char* japanese : {"< 次のサイコロ >", "ｻｲｺﾛ", "12 個", "　"}) {
            EXPECT_FALSE(faces.IsLatin(QString::fromUtf8(japanese))) << japanese;
        }
    }
}

TEST(Font, GivesEachTextItsOwnWidthInItsOwnSizeHoweverOftenAndLateItIsAsked) {
    // What Qt measures afresh, against what the font gives from what it kept.
    const auto measured = [](const Font& font, const std::string& text) {
        const QString qtText = QString::fromStdString(text);
        return QFontMetrics(font.Internals().FaceFor(qtText)).horizontalAdvance(qtText);
    };
    // Two sizes are asked in turn for the same texts, so a width kept for one must not be given
    // out for the other.
    const Font small(10);
    const Font large(12);
    // One buffer for every text, so that a kept width may not point into a text's storage.
    std::string text;
    const char* const texts[] = {"ﾋﾝﾄ使用", "待った", "ab", "abc", "ab c", "返せるｻｲｺﾛ：12個", ""};
    // The first round makes the font measure the texts, and the second asks for them again when
    // their widths may have been kept.
    for (int round = 0; round < 2; ++round) {
        for (const char* words : texts) {
            for (const Font* font : {&small, &large}) {
                // Overwrites the buffer of the previous text. A kept entry that pointed into it
                // would now stand for other words.
                text = words;
                EXPECT_EQ(font->TextWidth(text), measured(*font, text))
                    << words << " at " << font->CellHeight() << ", round " << round;
            }
        }
    }
    // The record's counts make new texts game after game; the early ones are still right.
    for (int count = 0; count < 5000; ++count) small.TextWidth("対戦成績 " + std::to_string(count));
    for (const char* words : texts) EXPECT_EQ(small.TextWidth(words), measured(small, words));
}

TEST(Surface, TextStandsOnAnOpaqueBoxOfTheLastFillColour) {
    struct Case {
        int Cell;
        const char* Text;
    };
    for (const Case c :
         {Case{10, "< 次のサイコロ >"}, Case{12, "対戦成績  5 戦"}, Case{12, " ｺﾝﾋﾟｭｰﾀｰ：普通"}}) {
        const Font font(c.Cell);
        Surface surface(160, 30);
        // A third colour around the box, so that pixels of the box and of its surroundings can be
        // told apart when counted.
        surface.Fill(surface.Bounds(), MakeRgb(0, 0, 128));
        surface.Fill({0, 0, 1, 1}, Green);  // the box takes this colour, the latest fill
        surface.DrawText(10, 5, c.Text, font, White);
        // The box is as wide as the measured text and as high as the font's cell; drawing and
        // measuring must agree, or the counts below do not add up.
        const Rect box{10, 5, 10 + font.TextWidth(c.Text), 5 + c.Cell};
        const size_t inBox = static_cast<size_t>(box.Width() * box.Height());
        const size_t white = PixelsOf(surface, box, White).size();
        const size_t green = PixelsOf(surface, box, Green).size();
        EXPECT_GT(white, 20u) << c.Text;
        // The box's colour shows between the strokes: white text on a white box is unread.
        EXPECT_GT(green, inBox / 2) << c.Text;
        // Without antialiasing every pixel of the box is text or box.
        EXPECT_EQ(white + green, inBox) << c.Text;
        // Nothing outside the box changes.
        EXPECT_EQ(PixelsOf(surface, surface.Bounds(), White).size(), white) << c.Text;
        // The extra one is the pixel at (0, 0) that set the colour of the box.
        EXPECT_EQ(PixelsOf(surface, surface.Bounds(), Green).size(), green + 1) << c.Text;
    }
}

TEST(Surface, LatinTextIsGreyedAtItsEdgesAndStaysInsideItsBox) {
    struct Case {
        int Cell;
        const char* Text;
    };
    // Descenders, the deepest marks and the tallest ones of the printable characters.
    for (const Case c : {Case{10, "< Next die >"}, Case{10, "gjpqy_|$()"}, Case{12, "Wait"},
                         Case{12, "[Qgj_]{}"}}) {
        const Font font(c.Cell);
        const Rgb navy = MakeRgb(0, 0, 128);
        Surface surface(160, 30);
        // Navy appears neither in the text nor in the box, so counting it afterwards shows whether
        // anything outside the box was touched.
        surface.Fill(surface.Bounds(), navy);
        surface.Fill({0, 0, 1, 1}, Green);
        surface.DrawText(10, 5, c.Text, font, White);
        const Rect box{10, 5, 10 + font.TextWidth(c.Text), 5 + c.Cell};
        const size_t inBox = static_cast<size_t>(box.Width() * box.Height());
        const size_t white = PixelsOf(surface, box, White).size();
        const size_t green = PixelsOf(surface, box, Green).size();
        // Whatever is not the colour of the box is ink, white or grey. A text that was not drawn
        // at all would leave nothing here.
        EXPECT_GT(inBox - green, 15u) << c.Text;
        EXPECT_GT(green, inBox / 3) << c.Text;
        // Grey edges between the strokes and the box.
        EXPECT_LT(white + green, inBox) << c.Text;
        // Outside the box all is as it was: navy, and the one green pixel.
        EXPECT_EQ(PixelsOf(surface, surface.Bounds(), navy).size(),
                  static_cast<size_t>(160 * 30) - inBox - 1)
            << c.Text;
    }
}

// Stands in for the game behind a host: it keeps the messages and counts the paints, and lets a
// test add its own reaction to either.
class RecordingClient : public WindowClient {
public:
    void PreTranslateMessage(const WindowMessage& message) override {
        // Recorded before the hook runs, so the hook already finds the message in the list. An
        // empty hook is skipped, as calling it would throw.
        Messages.push_back(message);
        if (OnMessage) OnMessage(message);
    }
    void PaintWindow() override {
        ++Paints;
        if (OnPaint) OnPaint();
    }
    // Grows over the whole test; a test that looks at one input at a time has to clear it itself.
    std::vector<WindowMessage> Messages;
    int Paints = 0;
    std::function<void(const WindowMessage&)> OnMessage;
    std::function<void()> OnPaint;
};

std::vector<std::pair<int64_t, int>> TicksOf(const std::vector<WindowMessage>& messages,
                                             const std::vector<int64_t>& times) {
    // The two lists run side by side: times[i] is when messages[i] came. The handler must
    // therefore note a time for every message, not just for ticks, or the index runs past the
    // shorter list.
    std::vector<std::pair<int64_t, int>> ticks;
    for (size_t i = 0; i < messages.size(); ++i) {
        if (messages[i].Kind == MessageKind::Timer)
            ticks.push_back({times[i], messages[i].TimerId});
    }
    return ticks;
}

TEST(FakeHost, DeliversTicksInVirtualTimeInOrder) {
    FakeHost host;
    RecordingClient client;
    std::vector<int64_t> times;
    // Set before the client is attached, so that messages and times start together.
    client.OnMessage = [&](const WindowMessage&) { times.push_back(host.Now()); };
    host.Attach(client);
    host.StartTimer(0, 1000);
    host.StartTimer(1, 300);
    // One millisecond short of the slower timer's first tick, so only the 300 ms timer has fired,
    // three times.
    host.AdvanceTime(999);
    EXPECT_EQ(TicksOf(client.Messages, times),
              (std::vector<std::pair<int64_t, int>>{{300, 1}, {600, 1}, {900, 1}}));
    // Brings the time to 1200 exactly. The tick due at that moment is delivered too, after the one
    // at 1000, so the order follows the time and not the timer's number.
    host.AdvanceTime(201);
    EXPECT_EQ(
        TicksOf(client.Messages, times),
        (std::vector<std::pair<int64_t, int>>{{300, 1}, {600, 1}, {900, 1}, {1000, 0}, {1200, 1}}));
    EXPECT_EQ(host.Now(), 1200);
}

TEST(FakeHost, StoppedTimersStopAndRestartedOnesStartAfresh) {
    FakeHost host;
    RecordingClient client;
    std::vector<int64_t> times;
    // The handler of the first tick stops its timer and starts another, as a turn does.
    client.OnMessage = [&](const WindowMessage& message) {
        times.push_back(host.Now());
        if (message.TimerId == 0) {
            // Both calls are made while the host is delivering this very tick, so its loop has to
            // cope with timers changing under it. The new timer counts from 1000, not from the end
            // of the advance.
            host.StopTimer(0);
            host.StartTimer(1, 300);
        }
    };
    host.Attach(client);
    host.StartTimer(0, 1000);
    // The ticks of timer 1 come at 1300 and 1600. The next would be at 1900, beyond the 1650
    // reached here.
    host.AdvanceTime(1650);
    EXPECT_EQ(TicksOf(client.Messages, times),
              (std::vector<std::pair<int64_t, int>>{{1000, 0}, {1300, 1}, {1600, 1}}));
    EXPECT_FALSE(host.TimerRunning(0));
    host.StartTimer(1, 500);  // restarting counts from now
    // Runs to 2250. The restarted timer ticks at 1650 + 500 = 2150, and the tick once due at 1900
    // does not come.
    host.AdvanceTime(600);
    EXPECT_EQ(TicksOf(client.Messages, times).back(), (std::pair<int64_t, int>{2150, 1}));
}

TEST(FakeHost, RecordsBoxesWithoutTakingTime) {
    FakeHost host;
    std::string seen;
    // Called while the box counts as shown, which lets a test look at the state of things at that
    // moment.
    host.WhileMessageBoxShown = [&](const FakeHost::MessageBoxRecord& box) { seen = box.Text; };
    host.ShowMessageBox("エラー", "最初は角に置けません", MessageBoxIcon::Warning);
    ASSERT_EQ(host.MessageBoxes.size(), 1u);
    EXPECT_EQ(host.MessageBoxes[0].Caption, "エラー");
    EXPECT_EQ(host.MessageBoxes[0].Icon, MessageBoxIcon::Warning);
    EXPECT_EQ(seen, "最初は角に置けません");
    // A box leaves the virtual clock where it was, so tests with boxes can still count on exact
    // times.
    EXPECT_EQ(host.Now(), 0);
}

TEST(FakeHost, PaintsOnceAfterTheMessageThatAskedForIt) {
    FakeHost host;
    RecordingClient client;
    client.OnMessage = [&](const WindowMessage& message) {
        if (message.Kind == MessageKind::LeftButtonDown) {
            // Two requests within one message are merged into a single paint once the handler has
            // returned.
            host.RequestRepaint();
            host.RequestRepaint();
            EXPECT_EQ(client.Paints, 0);  // not while the message is being handled
        }
    };
    host.Attach(client);
    // A message that asks for nothing causes no paint, here before the request and with the
    // button's release after it.
    host.MouseMove(1, 1);
    EXPECT_EQ(client.Paints, 0);
    host.LeftButtonDown(1, 1);
    EXPECT_EQ(client.Paints, 1);
    host.LeftButtonUp(1, 1);
    EXPECT_EQ(client.Paints, 1);
}

TEST(FakeHost, PresentWritesTheWindowPicture) {
    FakeHost host({20, 10});
    Surface source(4, 4);
    source.Fill(source.Bounds(), Yellow);
    // The 2 x 2 rectangle is put at the last row of a 20 x 10 window, so its upper row alone is
    // visible, at columns 18 and 19.
    PresentRect(host, source, {1, 1, 3, 3}, 18, 9);
    EXPECT_EQ(PixelsOf(host.Window(), host.Window().Bounds(), Yellow), Points({{18, 9}, {19, 9}}));
    ASSERT_EQ(host.Presents.size(), 1u);
    EXPECT_EQ(host.Presents[0].Source, &source);
    // The record keeps the rectangle in the source's coordinates and unclipped, although half of
    // it fell outside the window.
    EXPECT_EQ(host.Presents[0].Changed, std::vector<Rect>{(Rect{1, 1, 3, 3})});
    // The rectangle's corner lands on (18, 9): the source's own corner stands at (17, 8).
    EXPECT_EQ(host.Presents[0].X, 17);
    EXPECT_EQ(host.Presents[0].Y, 8);
}

// A widget of a known size with a client that records what it receives.
class BoardWidgetTest : public ::testing::Test {
protected:
    // The client is set before the widget is shown, so the very first paint already reaches it.
    void SetUp() override {
        widget.SetClient(&client);
        widget.resize(200, 150);
        widget.show();
    }
    // Detaches the client first, so that nothing the widget does while it is taken down reaches a
    // client at the end of its life.
    void TearDown() override { widget.SetClient(nullptr); }

    void SendMouse(QEvent::Type type, QPoint at, Qt::MouseButton button) {
        // Qt reports the buttons still held after the event, so a release carries none while a
        // press or a move carries its button.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, held,
                          Qt::NoModifier);
        // Delivered directly and handled before the call returns, so the results can be checked
        // straight away without running an event loop.
        QApplication::sendEvent(&widget, &event);
    }

    // Declared before the widget, so it is destroyed after it and the widget's pointer stays valid
    // throughout.
    RecordingClient client;
    BoardWidget widget;
};

TEST_F(BoardWidgetTest, TurnsLeftButtonEventsIntoMessagesInClientCoordinates) {
    const QPoint edge = widget.contentsRect().topLeft();
    ASSERT_EQ(edge, QPoint(2, 2));  // the sunken edge
    // The point is (12, 22) in the widget; the client is told (10, 20), with the edge taken off.
    SendMouse(QEvent::MouseButtonPress, edge + QPoint(10, 20), Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, edge + QPoint(11, 21), Qt::LeftButton);
    SendMouse(QEvent::MouseButtonDblClick, edge + QPoint(12, 22), Qt::LeftButton);
    SendMouse(QEvent::MouseMove, edge + QPoint(13, 23), Qt::NoButton);
    // The right button's press and release must leave no message, so six events give four.
    SendMouse(QEvent::MouseButtonPress, edge + QPoint(14, 24), Qt::RightButton);
    SendMouse(QEvent::MouseButtonRelease, edge + QPoint(14, 24), Qt::RightButton);
    struct Expected {
        MessageKind Kind;
        int X, Y;
    };
    const Expected expected[] = {{MessageKind::LeftButtonDown, 10, 20},
                                 {MessageKind::LeftButtonUp, 11, 21},
                                 {MessageKind::LeftButtonDoubleClick, 12, 22},
                                 {MessageKind::MouseMove, 13, 23}};
    // Stops here on a wrong count, since the loop below indexes the messages by the expected list.
    ASSERT_EQ(client.Messages.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(client.Messages[i].Kind, expected[i].Kind) << i;
        EXPECT_EQ(client.Messages[i].X, expected[i].X) << i;
        EXPECT_EQ(client.Messages[i].Y, expected[i].Y) << i;
    }
}

TEST_F(BoardWidgetTest, IgnoresTheMouseOutsideTheClientArea) {
    // The mouse is not captured: a release or a move off the client area is not ours.
    SendMouse(QEvent::MouseButtonRelease, QPoint(250, 40), Qt::LeftButton);
    SendMouse(QEvent::MouseMove, QPoint(-3, 40), Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, QPoint(1, 1), Qt::LeftButton);  // on the edge
    EXPECT_TRUE(client.Messages.empty());
}

TEST_F(BoardWidgetTest, TakesThePlayKeysAloneOrShiftedAndLeavesThoseWithAltCtrlOrMeta) {
    struct Case {
        const char* Name;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        BoardKey Expected;  // None: the key goes on to the window's shortcuts
    };
    // Shift and the keypad flag do not matter, while Ctrl, Alt or Meta turn a play key into
    // something for the shortcuts, even when joined with Shift or the keypad flag.
    const Case cases[] = {
        {"Space", Qt::Key_Space, Qt::NoModifier, BoardKey::Place},
        {"Return", Qt::Key_Return, Qt::NoModifier, BoardKey::Place},
        {"the keypad's Enter", Qt::Key_Enter, Qt::KeypadModifier, BoardKey::Place},
        {"the keypad's Left", Qt::Key_Left, Qt::KeypadModifier, BoardKey::CursorLeft},
        {"Up", Qt::Key_Up, Qt::NoModifier, BoardKey::CursorUp},
        {"Q", Qt::Key_Q, Qt::NoModifier, BoardKey::SpinLeft},
        {"Shift+W", Qt::Key_W, Qt::ShiftModifier, BoardKey::TipNorth},
        {"D", Qt::Key_D, Qt::NoModifier, BoardKey::TipEast},
        {"Ctrl+Space", Qt::Key_Space, Qt::ControlModifier, BoardKey::None},
        {"Alt+W", Qt::Key_W, Qt::AltModifier, BoardKey::None},
        {"Meta+Return", Qt::Key_Return, Qt::MetaModifier, BoardKey::None},
        {"Alt+the keypad's Enter", Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier,
         BoardKey::None},
        {"Ctrl+Left", Qt::Key_Left, Qt::ControlModifier, BoardKey::None},
        {"Ctrl+Shift+A", Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, BoardKey::None},
        {"Alt+Q", Qt::Key_Q, Qt::AltModifier, BoardKey::None},
        {"Meta+S", Qt::Key_S, Qt::MetaModifier, BoardKey::None},
        {"Ctrl+E", Qt::Key_E, Qt::ControlModifier, BoardKey::None},
        {"X, no play key", Qt::Key_X, Qt::NoModifier, BoardKey::None},
    };
    for (const Case& c : cases) {
        // Clears the list, as the fixture's client lives through all the rows.
        client.Messages.clear();
        QKeyEvent press(QEvent::KeyPress, c.Key, c.Modifiers);
        QApplication::sendEvent(&widget, &press);
        if (c.Expected == BoardKey::None) {
            EXPECT_TRUE(client.Messages.empty()) << c.Name;
            // Qt creates the event as accepted, so the widget has to ignore it explicitly for the
            // key to travel on to its parents.
            EXPECT_FALSE(press.isAccepted()) << c.Name << " is kept from the shortcuts";
        } else {
            ASSERT_EQ(client.Messages.size(), 1u) << c.Name;
            EXPECT_EQ(client.Messages[0].Kind, MessageKind::Key) << c.Name;
            EXPECT_EQ(client.Messages[0].Key, c.Expected) << c.Name;
            EXPECT_TRUE(press.isAccepted()) << c.Name;
        }
    }
}

TEST_F(BoardWidgetTest, DeliversTimerTicksWithTheirIds) {
    // These ticks come from a real timer, so an event loop has to run until the first one arrives.
    QEventLoop loop;
    client.OnMessage = [&](const WindowMessage& message) {
        if (message.Kind == MessageKind::Timer) {
            // Stopped by the number in the message before the loop ends. A timer left running
            // could add a second message and break the count below.
            widget.StopTimer(message.TimerId);
            loop.quit();
        }
    };
    widget.StartTimer(1, 1);
    loop.exec();
    ASSERT_EQ(client.Messages.size(), 1u);
    EXPECT_EQ(client.Messages[0].Kind, MessageKind::Timer);
    EXPECT_EQ(client.Messages[0].TimerId, 1);
}

TEST_F(BoardWidgetTest, PaintsWhatTheClientPresents) {
    Surface left(50, 150);
    left.Fill(left.Bounds(), Yellow);
    Surface right(150, 150);
    right.Fill(right.Bounds(), Green);
    // Two surfaces side by side make up one picture. The join at column 50 shows whether each is
    // drawn at its own place.
    client.OnPaint = [&] {
        PresentRect(widget, left, left.Bounds(), 0, 0);
        PresentRect(widget, right, right.Bounds(), 50, 0);
    };
    // Grabbing renders the widget and so runs the paint that calls the hook above.
    const QImage shown = widget.grab().toImage();
    const QPoint edge = widget.contentsRect().topLeft();
    EXPECT_GE(client.Paints, 1);
    // The image has an alpha byte that the colours lack, hence the mask.
    EXPECT_EQ(shown.pixel(edge + QPoint(49, 10)) & 0xFFFFFFu, Yellow);
    EXPECT_EQ(shown.pixel(edge + QPoint(50, 10)) & 0xFFFFFFu, Green);
}

TEST_F(BoardWidgetTest, PresentOutsidePaintShowsInThePicture) {
    Surface patch(10, 10);
    patch.Fill(patch.Bounds(), Yellow);
    // A 5 x 5 part of a larger yellow patch, shown at columns 30 to 34 and rows 40 to 44. The
    // pixel at (35, 45) would be yellow too if the whole patch were drawn.
    PresentRect(widget, patch, {0, 0, 5, 5}, 30, 40);
    const QImage shown = widget.grab().toImage();
    const QPoint edge = widget.contentsRect().topLeft();
    EXPECT_EQ(shown.pixel(edge + QPoint(30, 40)) & 0xFFFFFFu, Yellow);
    EXPECT_EQ(shown.pixel(edge + QPoint(34, 44)) & 0xFFFFFFu, Yellow);
    EXPECT_NE(shown.pixel(edge + QPoint(35, 45)) & 0xFFFFFFu, Yellow);
}

// Handles what is posted, and what that posts in turn: a queued paint request, then the
// update it makes.
void Settle() {
    // One pass may not be enough, as the first handles the queued request and the update it makes
    // is posted in turn.
    for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
}

// Records the region of every paint the widget gets.
class PaintRecorder : public QObject {
public:
    // The recorder sees the widget's events before the widget does. Qt takes the filter away when
    // the recorder is destroyed, so it can live in a single scope.
    explicit PaintRecorder(QWidget& widget) { widget.installEventFilter(this); }
    std::vector<QRegion> Regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // The region is copied, as the event is gone once it has been handled.
            Regions.push_back(static_cast<QPaintEvent*>(event)->region());
        }
        // Lets the event go on to the widget; returning true would stop the painting that is being
        // observed.
        return false;
    }
};

TEST_F(BoardWidgetTest, RepaintsOnlyWhatIsPresentedAndPaintsItFromTheSurface) {
    Surface picture(200, 150);
    picture.Fill(picture.Bounds(), Green);
    client.OnPaint = [&] { PresentRect(widget, picture, picture.Bounds(), 0, 0); };
    // Gives the widget a full picture first, so that the paints recorded later come from the
    // changes alone.
    widget.RequestRepaint();
    Settle();
    const QPoint edge = widget.contentsRect().topLeft();

    PaintRecorder recorder(widget);
    // Throws away the note of the first full fill. Left in place it would swallow the two small
    // ones, and the whole picture would be repainted.
    picture.TakeChanges();
    picture.Fill({20, 30, 50, 60}, Yellow);
    picture.Fill({100, 100, 130, 130}, Yellow);
    const std::vector<Rect> changed = picture.TakeChanges();
    widget.Present(picture, changed, 0, 0);
    // One paint, at once, of the two rectangles and a pixel around each for rounding.
    ASSERT_EQ(recorder.Regions.size(), 1u);
    // The fill {20, 30, 50, 60} is 30 x 30; a pixel on either side makes it 32 x 32 from (19, 29).
    const QRegion expected = QRegion(QRect(19, 29, 32, 32).translated(edge)) +
                             QRegion(QRect(99, 99, 32, 32).translated(edge));
    EXPECT_EQ(recorder.Regions[0], expected);

    // A request whose paint presents one rectangle repaints that one.
    recorder.Regions.clear();
    // This time the paint is asked for first and the present happens inside it, so the region has
    // to come from what the client presents and not from the request.
    client.OnPaint = [&] { PresentRect(widget, picture, {60, 10, 70, 20}, 60, 10); };
    widget.RequestRepaint();
    Settle();
    ASSERT_EQ(recorder.Regions.size(), 1u);
    EXPECT_EQ(recorder.Regions[0], QRegion(QRect(59, 9, 12, 12).translated(edge)));

    // The widget keeps no copy: a paint shows the surface as it is now.
    picture.Fill({150, 20, 160, 30}, White);
    const QImage shown = widget.grab().toImage();
    EXPECT_EQ(shown.pixel(edge + QPoint(150, 20)) & 0xFFFFFFu, White);
    EXPECT_EQ(shown.pixel(edge + QPoint(20, 30)) & 0xFFFFFFu, Yellow);
}

// What the window system holds of the widget's window: what the widget last painted,
// without a paint of its own.
QImage OnScreen(const QWidget& widget) {
    // Unlike grab(), this does not make the widget paint, so a region that was wrongly left
    // unpainted shows its old colour.
    return widget.screen()->grabWindow(widget.winId()).toImage();
}

TEST_F(BoardWidgetTest, AnExposeBeforeARequestedRepaintLeavesNothingOfItStale) {
    Surface picture(200, 150);
    picture.Fill(picture.Bounds(), Green);
    client.OnPaint = [&] { PresentRect(widget, picture, picture.Bounds(), 0, 0); };
    widget.RequestRepaint();
    Settle();
    const QPoint edge = widget.contentsRect().topLeft();
    ASSERT_EQ(OnScreen(widget).pixel(edge + QPoint(160, 110)) & 0xFFFFFFu, Green);

    picture.Fill({10, 10, 30, 30}, Yellow);
    picture.Fill({150, 100, 170, 120}, Yellow);
    // Taken once, before the request, and presented again by whichever paint comes. These
    // rectangles are the client's only word on what changed.
    const std::vector<Rect> changed = picture.TakeChanges();
    client.OnPaint = [&] { widget.Present(picture, changed, 0, 0); };
    widget.RequestRepaint();
    // The window system exposes the first change's corner before the requested paint runs.
    widget.repaint(QRect(edge + QPoint(5, 5), QSize(10, 10)));
    Settle();
    const QImage shown = OnScreen(widget);
    // The expose covers (5, 5) to (14, 14) and the first change starts at (10, 10), so this point
    // lies in both. The next one is in the same change but outside the expose, and is right only
    // if the rest of the change is painted later.
    EXPECT_EQ(shown.pixel(edge + QPoint(12, 12)) & 0xFFFFFFu, Yellow) << "inside the expose";
    EXPECT_EQ(shown.pixel(edge + QPoint(25, 25)) & 0xFFFFFFu, Yellow) << "beside the expose";
    EXPECT_EQ(shown.pixel(edge + QPoint(160, 110)) & 0xFFFFFFu, Yellow) << "far from it";
    EXPECT_EQ(shown.pixel(edge + QPoint(100, 60)) & 0xFFFFFFu, Green) << "unchanged";
}

TEST_F(BoardWidgetTest, ASurfacePresentedOverAnotherTakesItsPlaceThereOnly) {
    Surface under(100, 100);
    under.Fill(under.Bounds(), Green);
    Surface over(20, 20);
    over.Fill(over.Bounds(), Yellow);
    // The later present wins where two overlap, pixel by pixel and not surface by surface.
    PresentRect(widget, under, under.Bounds(), 0, 0);
    PresentRect(widget, over, over.Bounds(), 10, 10);
    // The lower surface presented again where the upper one stands wins back that part.
    PresentRect(widget, under, {10, 10, 15, 15}, 10, 10);
    // Grabbed after the three presents, so the widget has to remember which surface owns which
    // part when it paints them together.
    const QImage shown = widget.grab().toImage();
    const QPoint edge = widget.contentsRect().topLeft();
    EXPECT_EQ(shown.pixel(edge + QPoint(12, 12)) & 0xFFFFFFu, Green);
    EXPECT_EQ(shown.pixel(edge + QPoint(16, 16)) & 0xFFFFFFu, Yellow);
    EXPECT_EQ(shown.pixel(edge + QPoint(50, 50)) & 0xFFFFFFu, Green);
}

TEST_F(BoardWidgetTest, RepaintsWhatAMessagePresentsOnceAfterItAndWhatPrecedesABox) {
    Surface picture(200, 150);
    picture.Fill(picture.Bounds(), Green);
    client.OnPaint = [&] { PresentRect(widget, picture, picture.Bounds(), 0, 0); };
    widget.RequestRepaint();
    Settle();
    // Empties the list after the full fill, so that the lambda below presents just the rectangle
    // it has drawn.
    picture.TakeChanges();
    const QPoint edge = widget.contentsRect().topLeft();
    const auto drawAndPresent = [&](const Rect& rect) {
        picture.Fill(rect, Yellow);
        const std::vector<Rect> changed = picture.TakeChanges();
        widget.Present(picture, changed, 0, 0);
    };
    // The widget region that shows a rectangle, a pixel wider all round for rounding.
    const auto showing = [&](const Rect& r) {
        return QRegion(
            QRect(r.Left - 1, r.Top - 1, r.Width() + 2, r.Height() + 2).translated(edge));
    };
    const Rect first{10, 10, 20, 20};
    const Rect second{100, 100, 110, 110};
    struct Case {
        const char* Name;
        // Between the two presents of a message.
        std::function<void()> Between;
        // The paints seen when the message has been handled.
        std::vector<QRegion> Paints;
    };
    // Within a message the presents are collected and painted together at its end. A box cannot
    // wait for that: what was presented before it is painted first, so the player sees the move
    // the box speaks of.
    const Case cases[] = {
        {"presents alone", [] {}, {showing(first) + showing(second)}},
        {"a box",
         [&] {
             // Queued before the box opens and run by the box's own event loop, since the call
             // below does not return until the box is closed.
             QTimer::singleShot(0, [] {
                 if (QWidget* box = QApplication::activeModalWidget()) box->close();
             });
             widget.ShowMessageBox("勝敗判定", "引き分けです", MessageBoxIcon::Information);
         },
         {showing(first), showing(second)}},
    };
    for (const Case& c : cases) {
        // Made anew for each row, so the paints that clean up after the previous row are not in
        // its list.
        PaintRecorder recorder(widget);
        std::vector<QRegion> paintsBetween;
        client.OnMessage = [&](const WindowMessage&) {
            drawAndPresent(first);
            EXPECT_TRUE(recorder.Regions.empty()) << c.Name << ": a present waits for the end";
            c.Between();
            // A copy of what had been painted by the time the box was closed, or nothing when
            // there was no box.
            paintsBetween = recorder.Regions;
            drawAndPresent(second);
        };
        // The kind of message does not matter; it merely gives the hook a real input to run in.
        SendMouse(QEvent::MouseMove, edge + QPoint(50, 50), Qt::NoButton);
        // The hook refers to variables of this round, so it must not outlive them.
        client.OnMessage = nullptr;
        // A box paints itself, and may let the widget be exposed: only its presents count.
        std::erase_if(recorder.Regions, [&](const QRegion& region) {
            return !region.intersects(showing(first)) && !region.intersects(showing(second));
        });
        EXPECT_EQ(recorder.Regions, c.Paints) << c.Name;
        // With a box one of the two paints happens in between; without one the single paint comes
        // after the handler, so the count is 0.
        EXPECT_EQ(paintsBetween.size(), c.Paints.size() - 1) << c.Name;
        const QImage shown = OnScreen(widget);
        EXPECT_EQ(shown.pixel(edge + QPoint(15, 15)) & 0xFFFFFFu, Yellow) << c.Name;
        EXPECT_EQ(shown.pixel(edge + QPoint(105, 105)) & 0xFFFFFFu, Yellow) << c.Name;
        // Puts the picture back to green, on the screen as well, so the yellow found in the next
        // row has to come from that row.
        picture.Fill(picture.Bounds(), Green);
        widget.Present(picture, picture.TakeChanges(), 0, 0);
    }
}

TEST_F(BoardWidgetTest, GainingOrLosingTheKeyboardPaintsNothing) {
    // Lets the paints due from showing the widget pass before the recorder starts.
    Settle();
    PaintRecorder recorder(widget);
    QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(&widget, &in);
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(&widget, &out);
    Settle();
    EXPECT_TRUE(recorder.Regions.empty());
}

TEST_F(BoardWidgetTest, ShowsAModalBoxWithCaptionTextAndIcon) {
    struct Case {
        MessageBoxIcon Icon;
        QMessageBox::Icon Expected;
    };
    for (const Case c : {Case{MessageBoxIcon::Information, QMessageBox::Information},
                         Case{MessageBoxIcon::Warning, QMessageBox::Warning}}) {
        QString caption, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        // Runs inside the box's own event loop, because ShowMessageBox() blocks until the box is
        // closed. The values are copied out here, while the box still exists, and checked
        // afterwards.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = static_cast<int>(box->buttons().size());
            // Closes the box, without which the call below would not return.
            box->accept();
        });
        widget.ShowMessageBox("勝敗判定", "引き分けです", c.Icon);
        EXPECT_EQ(caption, QString::fromUtf8("勝敗判定"));
        EXPECT_EQ(text, QString::fromUtf8("引き分けです"));
        EXPECT_EQ(icon, c.Expected);
        EXPECT_EQ(buttons, 1);
    }
}

}  // namespace
}  // namespace morva

namespace morva {
namespace {

// A widget whose 40 x 30 picture is shown at zoom 2 in contents of 100 x 64: 80 x 60
// pixels, 10 in from the left and 2 down, on the green surround.
class ZoomedWidgetTest : public ::testing::Test {
protected:
    // The edge takes 2 pixels on each side, so 104 x 68 leaves contents of 100 x 64. The picture
    // at zoom 2 is 80 x 60, and half of the spare 20 and 4 gives the offset (10, 2).
    void SetUp() override {
        widget.SetClient(&client);
        widget.SetPictureSize({40, 30});
        widget.SetSurroundColour(Green);
        widget.SetZoomChoice(2);
        widget.resize(104, 68);
        widget.show();
    }
    void TearDown() override { widget.SetClient(nullptr); }

    // Turns a point of the contents into one of the widget, as mouse events and grabbed images
    // count from the widget's corner, the edge included.
    QPoint Contents(int x, int y) const { return widget.contentsRect().topLeft() + QPoint(x, y); }

    // Declared before the widget for the same reason as in BoardWidgetTest: it has to outlive it.
    RecordingClient client;
    BoardWidget widget;
};

TEST_F(ZoomedWidgetTest, ShowsEachPicturePixelAsABlockCentredOnTheSurround) {
    ASSERT_EQ(widget.Layout(), (PictureLayout{2, {10, 2}}));
    Surface white(40, 30);
    white.Fill(white.Bounds(), White);
    Surface patch(1, 1);
    patch.Fill(patch.Bounds(), Yellow);
    // The patch is presented over the white picture in the same paint, at picture pixel (3, 4);
    // the widget does the zooming, the client does not know of it.
    client.OnPaint = [&] {
        PresentRect(widget, white, white.Bounds(), 0, 0);
        PresentRect(widget, patch, patch.Bounds(), 3, 4);
    };
    const QImage shown = widget.grab().toImage();
    struct Case {
        QPoint At;
        Rgb Colour;
    };
    // Picture pixel (3, 4) becomes columns 10 + 2 * 3 = 16 to 17 and rows 2 + 2 * 4 = 10 to 11.
    // The points around it check its borders, and the others check the picture's own edges at 10
    // and 89 across, 2 and 61 down.
    const Case cases[] = {
        {{16, 10}, Yellow}, {{17, 11}, Yellow}, {{15, 10}, White}, {{18, 11}, White},
        {{16, 12}, White},  {{10, 2}, White},   {{89, 61}, White}, {{9, 2}, Green},
        {{10, 1}, Green},   {{90, 30}, Green},  {{50, 62}, Green},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shown.pixel(Contents(c.At.x(), c.At.y())) & 0xFFFFFFu, c.Colour)
            << c.At.x() << "," << c.At.y();
    }
}

TEST_F(ZoomedWidgetTest, APresentRepaintsTheZoomedBlockOfItsPixelsOnly) {
    Surface picture(40, 30);
    picture.Fill(picture.Bounds(), White);
    // Presented in full and settled first, so the widget's opening paints are over before the
    // recorder counts.
    PresentRect(widget, picture, picture.Bounds(), 0, 0);
    Settle();
    PaintRecorder recorder(widget);
    PresentRect(widget, picture, {3, 4, 4, 5}, 3, 4);
    ASSERT_EQ(recorder.Regions.size(), 1u);
    // Picture pixel (3, 4) is the 2 x 2 block at (16, 10), with a pixel around it.
    EXPECT_EQ(recorder.Regions[0], QRegion(QRect(Contents(15, 9), QSize(4, 4))));
}

TEST_F(ZoomedWidgetTest, MouseReachesTheClientInPicturePixels) {
    const auto press = [&](QPoint at) {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), widget.mapToGlobal(QPointF(at)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    };
    // Both points lie in the block of picture pixel (3, 4), so the client gets the same position
    // twice.
    press(Contents(16, 10));
    press(Contents(17, 11));
    press(Contents(89, 61));
    // The surround belongs to the contents, so the press is delivered, with a column outside the
    // picture: (4 - 10) / 2 = -3 and (20 - 2) / 2 = 9. The client has to cope with such positions.
    press(Contents(4, 20));  // on the surround left of the picture
    const std::pair<int, int> expected[] = {{3, 4}, {3, 4}, {39, 29}, {-3, 9}};
    ASSERT_EQ(client.Messages.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(std::pair(client.Messages[i].X, client.Messages[i].Y), expected[i]) << i;
    }
}

TEST_F(ZoomedWidgetTest, SizeForAZoomHoldsThePictureAndTheEdge) {
    // The edge adds 4 in each direction and is not zoomed: 3 * 40 + 4 = 124 and 3 * 30 + 4 = 94.
    EXPECT_EQ(widget.SizeFor({40, 30}, 1), QSize(44, 34));
    EXPECT_EQ(widget.SizeFor({40, 30}, 3), QSize(124, 94));
    // A choice of 0 leaves the zoom to the screen, which asks for 1 here. The layout still uses 2,
    // because 80 x 60 fits in the contents of 100 x 64 while 120 x 90 does not.
    widget.SetZoomChoice(0);
    EXPECT_EQ(widget.RequestedZoom(), 1) << "an unscaled screen";
    EXPECT_EQ(widget.Layout().Zoom, 2) << "the largest that fits";
}

}  // namespace
}  // namespace morva
