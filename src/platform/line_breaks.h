// line_breaks.h: where a text may go on to a new line, by the desktop's own rules of line
// breaking (Unicode's, with the Japanese rules of which characters start no line and
// end none), told apart into breaks between words and breaks only inside one.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace morva {

struct LineBreak {
    std::size_t Offset = 0;  // in bytes of the UTF-8 text: where the next line would start
    // Between two words: after a space or a mark, or where Japanese text goes from kana to
    // a word in kanji or katakana. Otherwise the break splits a word, which the rules
    // allow in Japanese between any two characters that may part.
    bool BetweenWords = false;
};

// The places, in order, after the text's start and up to its end, where a line may end;
// the text's end is not one.
std::vector<LineBreak> LineBreaks(std::string_view utf8);

}  // namespace morva
