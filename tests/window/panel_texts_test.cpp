// panel_texts_test.cpp: the side panels' line breaking, for Japanese text, which breaks
// between any two characters, and English, which breaks at spaces.
#include "window/panel_texts.h"

#include <gtest/gtest.h>

namespace morva {
namespace {

TEST(WrapText, BreaksEnglishAtSpacesAndJapaneseBetweenCharacters) {
    // At 10 pixels a half-width character is 5 pixels wide, a full-width one 10.
    const Font font(10);
    struct Case {
        const char* Text;
        int Width;
        std::vector<std::string> Lines;
    };
    const Case cases[] = {
        {"最初は角に置けません", 50, {"最初は角に", "置けません"}},
        {"The first die cannot go in a corner.", 100, {"The first die cannot", "go in a corner."}},
        // A space where the line is full starts no line.
        {"abcd efgh", 20, {"abcd", "efgh"}},
        // A word longer than the line breaks inside it.
        {"abcdefgh ij", 20, {"abcd", "efgh", "ij"}},
        {"short", 100, {"short"}},
        {"", 100, {""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WrapText(c.Text, font, c.Width), c.Lines) << c.Text;
    }
}

}  // namespace
}  // namespace morva
