// help_figures_test.cpp: the rules' pictures in the help, drawn in both languages at zoom 1
// and 2, read back cell by cell and face by face and compared with the boards and dice
// each figure must show; and the help's document carries every one of them.
#include "app/help_figures.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/help_window.h"
#include "app/language.h"
#include "engine/game_text.h"
#include "window/board_geometry.h"
#include "window/die_net.h"
#include "window/face_art.h"
#include "window/figure_pictures.h"
#include "window/rule_figures.h"

namespace morva {
namespace {

// What each figure must show: its boards, before and after, in rows as board text ('.'
// an empty cell, W3 a White die showing three pips, an arrow for a top not pointing up),
// and its unfolded dice, each face top, north, west, south, east, bottom.
struct ExpectedFigure {
    // Indexed by board, then by row from the top. Each row is one string with single spaces
    // between cells, exactly as ReadBoard joins them, because the two are compared as whole
    // strings.
    std::vector<std::vector<std::string>> Boards;
    std::vector<std::string> Nets;
};

// The keys must equal the figures' Name values: the test looks each one up with at(), which throws
// on a name not listed here. The map is static, so it is built on the first call and the returned
// reference stays valid.
const std::map<std::string, ExpectedFigure>& Expected() {
    static const std::map<std::string, ExpectedFigure> expected = {
        {"net", {{}, {"W3> W5 W1v W2< W6 W4<"}}},
        {"turns",
         {{},
          {"W3> W5 W1v W2< W6 W4<",      // as it was
           "W3 W6< W5< W1> W2v W4",      // left button
           "W3v W1< W2 W6> W5> W4v",     // right button
           "W5 W4> W1< W3> W6< W2>",     // north face
           "W1v W5< W4< W2 W3> W6",      // west face
           "W2< W3> W1> W4> W6> W5v",    // south face
           "W6 W5> W3> W2v W4> W1v"}}},  // east face
        {"capture",
         {{{". R2 R6 W4 .", "R3 . . . .", "W5 . . . ."},
           {"W4 W2 W6 W4 .", "R3 . . . .", "W5 . . . ."}},
          {}}},
        {"roll", {{{". R2> W3"}, {"W3 W3 W3"}}, {"R2> R1 R3 R6 R4 R5", "W3 W1< W5 W6> W2> W4"}}},
        {"chain",
         {{{". . W2 . .", ". . R4 R1 W4", ". . R2 W3 ."},
           {". . W2 . .", ". . W4 R1 W4", ". W3 W2 W3 ."}},
          {}}},
        {"corner-first", {{{". . .", ". . .", ". . ."}}, {}}},
        {"contact", {{{". . . . .", ". R3 W2 . .", ". W5 R1 . .", ". . . . ."}}, {}}},
        {"must-capture", {{{". R3 W3 .", ". W2 . ."}}, {}}},
        {"corner", {{{"R5 . R2 W2", ". . . ."}, {"R5 W2 W2 W2", ". . . ."}}, {}}},
    };
    return expected;
}

// Indexed by a face image's direction, index % 4. The entry for DirUp is never read, since FaceAt
// leaves an upright face without an arrow.
constexpr char Arrows[4] = {'^', '<', 'v', '>'};

// The die face shown in the 32 x 32 block at picture pixel (left, top), or "." for none.
std::string FaceAt(const QImage& image, int zoom, int left, int top) {
    // Tries each face image in turn and stops at the first that matches in full. A face drawn even
    // one pixel wrong matches nothing and reads as ".", so it shows up as a difference from the
    // expected text.
    for (int index = 0; index < FaceImageCount; ++index) {
        // The index packs colour, top and direction: 24 images a colour, 4 directions a top. Index
        // 31 gives colour 1, top 7 / 4 = 1 and direction 3, which the lines below spell "R2>".
        const PixelArt face = DrawFaceImage(index / 24, index % 24 / 4, index % 4);
        bool same = true;
        for (int y = 0; same && y < ArtSize; ++y) {
            for (int x = 0; same && x < ArtSize; ++x) {
                // Reads only the top left pixel of each zoomed square: at zoom 2, art pixel (5, 3)
                // is looked up at ((left + 5) * 2, (top + 3) * 2). The rest of the square is left
                // to the whole-square test. The mask drops the alpha byte that QImage::pixel
                // returns.
                same = (image.pixel((left + x) * zoom, (top + y) * zoom) & 0xFFFFFF) ==
                       (face.At(x, y) & 0xFFFFFF);
            }
        }
        if (!same) continue;
        std::string token(1, index / 24 == 0 ? 'W' : 'R');
        token += static_cast<char>('1' + index % 24 / 4);
        if (index % 4 != DirUp) token += Arrows[index % 4];
        return token;
    }
    return ".";
}

// The board's place is in picture pixels before zooming; FaceAt does the scaling. Neighbouring
// cells start CellPitch apart both ways.
std::vector<std::string> ReadBoard(const QImage& image, int zoom, const PlacedBoard& board) {
    std::vector<std::string> rows;
    for (int j = 0; j < board.Height; ++j) {
        std::string row;
        for (int i = 0; i < board.Width; ++i) {
            if (i != 0) row += ' ';
            row += FaceAt(image, zoom, board.Left + CellPitch * i, board.Top + CellPitch * j);
        }
        rows.push_back(row);
    }
    return rows;
}

// Walks the faces in NetFaceRect's order, which has to be the order of the expected strings: top,
// north, west, south, east, bottom.
std::string ReadNet(const QImage& image, int zoom, const PlacedNet& net) {
    std::string faces;
    for (int face = 0; face < FaceCount; ++face) {
        if (face != 0) faces += ' ';
        faces +=
            FaceAt(image, zoom, net.Left + NetFaceRect[face].Left, net.Top + NetFaceRect[face].Top);
    }
    return faces;
}

class FiguresIn : public ::testing::TestWithParam<std::tuple<Language, int>> {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no figure is checked in the
    // wrong language.
    void SetUp() override { ASSERT_TRUE(InstallLanguage(std::get<0>(GetParam()))); }
    // The installed language outlives the test, so Japanese is put back for whatever runs next in
    // the same process.
    void TearDown() override { InstallLanguage(Language::Japanese); }
    int Zoom() const { return std::get<1>(GetParam()); }
};

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// both the language and the zoom go in.
std::string Named(const ::testing::TestParamInfo<std::tuple<Language, int>>& info) {
    return std::string(LanguageCode(std::get<0>(info.param))) + "_zoom" +
           std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndZooms, FiguresIn,
                         ::testing::Combine(::testing::Values(Language::Japanese,
                                                              Language::English),
                                            ::testing::Values(1, 2)),
                         Named);

TEST_P(FiguresIn, EachFigureShowsItsBoardsAndDice) {
    // Only the drawn figures are looped over, so an expected entry without a figure would go
    // unnoticed but for this count.
    ASSERT_EQ(Expected().size(), RuleFigures().size());
    const Font font(10);
    for (const RuleFigure& figure : RuleFigures()) {
        SCOPED_TRACE(figure.Name);
        const ExpectedFigure& expected = Expected().at(figure.Name);
        // The figure is made twice: this drawing tells where the boards and nets lie, and the
        // image below supplies the zoomed pixels. The size checks confirm that the two agree in
        // scale before one is read with the other's positions.
        const FigurePicture drawn = DrawRuleFigure(figure, font);
        const QImage image = RuleFigureImage(figure, Zoom());
        ASSERT_EQ(image.width(), drawn.Picture.Width() * Zoom());
        ASSERT_EQ(image.height(), drawn.Picture.Height() * Zoom());
        // Must stop the test on a mismatch, since the loop below indexes drawn.Boards by the
        // expected count.
        ASSERT_EQ(drawn.Boards.size(), expected.Boards.size());
        for (std::size_t b = 0; b < expected.Boards.size(); ++b) {
            EXPECT_EQ(ReadBoard(image, Zoom(), drawn.Boards[b]), expected.Boards[b]) << b;
        }
        ASSERT_EQ(drawn.Nets.size(), expected.Nets.size());
        for (std::size_t n = 0; n < expected.Nets.size(); ++n) {
            EXPECT_EQ(ReadNet(image, Zoom(), drawn.Nets[n]), expected.Nets[n]) << n;
        }
    }
}

TEST_P(FiguresIn, EveryPixelOfTheFigureIsAWholeSquareAtTheZoom) {
    const Font font(10);
    // The figure with the most dice in the expected table, seven nets.
    const RuleFigure& figure = FigureNamed("turns");
    const Surface picture = DrawRuleFigure(figure, font).Picture;
    const QImage image = RuleFigureImage(figure, Zoom());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Integer division maps a whole zoomed square to one source pixel: at zoom 2, (6, 4)
            // and (7, 5) both go to (3, 2). An assertion, so that a wrong picture ends the test at
            // its first bad pixel instead of reporting thousands.
            ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, picture.Pixel(x / Zoom(), y / Zoom()))
                << x << "," << y;
        }
    }
}

TEST_P(FiguresIn, TheHelpCarriesEveryFigureWithItsTitleAndCaption) {
    // Built after SetUp has installed the language, so its texts can be compared with the titles
    // and captions fetched below.
    HelpWindow help(nullptr);
    help.SetFigureZoom(Zoom());
    QTextDocument& document = *help.Browser()->document();
    const QString text = document.toPlainText();
    const QString html = document.toHtml();
    for (const RuleFigure& figure : RuleFigures()) {
        SCOPED_TRACE(figure.Name);
        const QUrl url(QStringLiteral("morva-figure:") + QString::fromLatin1(figure.Name));
        // If nothing is stored under this address the result is a null image, which differs from
        // the figure and fails the comparison.
        const QImage shown = document.resource(QTextDocument::ImageResource, url).value<QImage>();
        EXPECT_EQ(shown, RuleFigureImage(figure, Zoom()));
        // A picture can be stored in the document without being placed in it; finding its address
        // in the HTML shows that the text refers to it.
        EXPECT_TRUE(html.contains(url.toString()));
        EXPECT_TRUE(text.contains(QString::fromStdString(FigureTitleText(figure))));
        EXPECT_TRUE(text.contains(QString::fromStdString(FigureCaptionText(figure))));
    }
    // The window shows the widest figure whole.
    EXPECT_GE(help.width(), WidestRuleFigure(Zoom()) / help.devicePixelRatioF());
}

TEST(FiguresInEnglish, TheCaptionsAndLabelsAreEnglish) {
    ASSERT_TRUE(InstallLanguage(Language::English));
    // Covers Japanese punctuation, hiragana and katakana, then the common kanji, then the
    // full-width and half-width forms. One such character left in an English text is enough to
    // fail.
    const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    for (const RuleFigure& figure : RuleFigures()) {
        SCOPED_TRACE(figure.Name);
        EXPECT_FALSE(QString::fromStdString(FigureCaptionText(figure)).contains(japanese));
        EXPECT_FALSE(QString::fromStdString(FigureTitleText(figure)).contains(japanese));
    }
    for (int face = 0; face < FaceCount; ++face) {
        EXPECT_FALSE(QString::fromUtf8(NetPlaceName(face)).contains(japanese)) << face;
    }
    // The labels come as source texts and are translated here, in the "RuleFigure" context, while
    // the titles and captions are checked as their functions return them.
    for (const FigureTurn& turn : FigureTurns(FigureNetDie())) {
        EXPECT_FALSE(QString::fromUtf8(Translated("RuleFigure", turn.Label)).contains(japanese));
    }
    InstallLanguage(Language::Japanese);
}

}  // namespace
}  // namespace morva
