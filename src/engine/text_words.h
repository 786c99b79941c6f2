// text_words.h: the words of a line of text, what the kept game's and the history's text
// formats both read their lines by.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace morva {

// The parts of the text between separators, empty ones left out.
inline std::vector<std::string_view> Words(std::string_view text, char separator = ' ') {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find(separator, at), text.size());
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

}  // namespace morva
