// crash_texts.h: the two complete texts the crash saver writes in turn; anything else in
// the file after a kill is a torn save. The new one is ten times the old one's size, so
// that a file-size limit between them lets only the old one through.
#pragma once

#include <string>

namespace morva::test {

inline const std::string& OldText() {
    static const std::string text = [] {
        std::string t = "[Environ]\nPanelSize=12\n\n[Records]\nVersus=1\n";
        while (t.size() < 2000) t += "Score101=100\n";
        return t + "Win=1\n";
    }();
    return text;
}

inline const std::string& NewText() {
    static const std::string text = [] {
        std::string t = "[Environ]\nPanelSize=20\n\n[Records]\nVersus=2\n";
        while (t.size() < 20000) t += "Score301=300\n";
        return t + "Win=2\n";
    }();
    return text;
}

}  // namespace morva::test
