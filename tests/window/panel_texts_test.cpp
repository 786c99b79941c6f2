// panel_texts_test.cpp: the side panels' line breaking: English at spaces, Japanese between
// words and never before what may not start a line, a word too long for the line parted
// where the rules allow and else between characters.
#include "window/panel_texts.h"

#include <gtest/gtest.h>

namespace morva {
namespace {

TEST(WrapText, BreaksBetweenWordsInBothLanguages) {
    // At 10 pixels a half-width character is 5 pixels wide, a full-width one 10, and
    // the preview's column of 120 pixels holds 24 of the one or 12 of the other.
    const Font font(10);
    struct Case {
        const char* Text;
        int Width;
        std::vector<std::string> Lines;
    };
    const Case cases[] = {
        // The refusals, whose Japanese broke inside 場所 and 位置 character by character.
        {"相手のサイコロを返せる場所があります", 120, {"相手のサイコロを返せる", "場所があります"}},
        {"他のサイコロから離れた位置に置くことは出来ません",
         120,
         {"他のサイコロから離れた", "位置に置くことは", "出来ません"}},
        {"最初は角に置けません", 120, {"最初は角に置けません"}},
        {"最初は角に置けません", 50, {"最初は角に", "置けません"}},
        {"You must place the die where it captures.",
         120,
         {"You must place the die", "where it captures."}},
        {"The first die cannot go in a corner.", 100, {"The first die cannot", "go in a corner."}},
        // 。 ends a line and starts none, as a space starts none.
        {"サイコロを置く。", 70, {"サイコロを", "置く。"}},
        {"abcd efgh", 20, {"abcd", "efgh"}},
        // A word longer than the line: between the characters the rules let part, so that
        // no line starts with ー or a small kana; and a Latin word between any two.
        {"コンピューター", 40, {"コン", "ピュー", "ター"}},
        {"abcdefgh ij", 20, {"abcd", "efgh", "ij"}},
        // A line holds a character however narrow it is, and nothing follows the last.
        {"サイ", 5, {"サ", "イ"}},
        {"short", 100, {"short"}},
        {"", 100, {""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WrapText(c.Text, font, c.Width), c.Lines) << c.Text << " in " << c.Width;
    }
}

TEST(PreviewLinesTop, RaisesAThirdLineToStayAboveTheRecord) {
    EXPECT_EQ(PreviewLinesTop(1), PreviewTop);
    EXPECT_EQ(PreviewLinesTop(2), PreviewTop);
    const int three = PreviewLinesTop(3);
    EXPECT_GE(three, PreviewRowsTop);
    EXPECT_EQ(three + 2 * RefusalLinePitch + CaptionCellHeight, PreviewRowsBottom);
}

}  // namespace
}  // namespace morva
