// line_breaks.cpp: Qt's line boundaries, each told whether a word ends there.
#include "platform/line_breaks.h"

#include <QString>
#include <QTextBoundaryFinder>

namespace morva {
namespace {

enum class Script { Other, Hiragana, Katakana, Kanji };

Script ScriptOf(char32_t c) {
    if (c >= 0x3041 && c <= 0x309F) return Script::Hiragana;
    // With the long vowel mark, and the half-width forms with their sound marks.
    if ((c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
        (c >= 0xFF66 && c <= 0xFF9F))
        return Script::Katakana;
    // 々 repeats the kanji before it.
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == 0x3005) {
        return Script::Kanji;
    }
    return Script::Other;
}

// Japanese writes no spaces: a word in kanji or katakana begins where the script changes
// to it, and the kana after a kanji (its ending, or a particle) stay with it.
bool StartsAWord(char32_t before, char32_t after) {
    const Script from = ScriptOf(before);
    const Script to = ScriptOf(after);
    if (from == Script::Other || to == Script::Other) return true;
    return (to == Script::Kanji || to == Script::Katakana) && from != to;
}

}  // namespace

std::vector<LineBreak> LineBreaks(std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    std::vector<LineBreak> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    qsizetype done = 0;
    std::size_t offset = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype at = finder.position();
        if (at >= text.size()) break;
        offset += static_cast<std::size_t>(text.sliced(done, at - done).toUtf8().size());
        done = at;
        const char32_t before = QChar::isLowSurrogate(text[at - 1].unicode()) && at >= 2
                                    ? QChar::surrogateToUcs4(text[at - 2], text[at - 1])
                                    : text[at - 1].unicode();
        const char32_t after = QChar::isHighSurrogate(text[at].unicode()) && at + 1 < text.size()
                                   ? QChar::surrogateToUcs4(text[at], text[at + 1])
                                   : text[at].unicode();
        breaks.push_back({offset, StartsAWord(before, after)});
    }
    return breaks;
}

}  // namespace morva
