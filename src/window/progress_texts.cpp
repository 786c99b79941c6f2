// progress_texts.cpp: the progress line's words.
#include "window/progress_texts.h"

#include <cstdio>

#include "engine/game_text.h"

namespace morva {

// Turns counts, the human's colour and the turn status into the words RefreshProgressLine draws.
// The count texts come from translated patterns, so a translation must take the same arguments in
// the same order. The caller joins counts and status with a newline and cuts at the first one, so
// no count pattern may hold its own.
std::string ProgressCounts(int humanColour, int human, int computer) {
    const bool white = humanColour == White;
    char line[128];
    std::snprintf(line, sizeof line, Translated("Progress", "あなた(%s) %d　ｺﾝﾋﾟｭｰﾀｰ(%s) %d"),
                  white ? Translated("InfoPanel", "白") : Translated("InfoPanel", "赤"), human,
                  white ? Translated("InfoPanel", "赤") : Translated("InfoPanel", "白"), computer);
    return line;
}

std::string ColourCounts(int humanColour, int human, int computer) {
    const bool white = humanColour == White;
    char line[128];
    // Counts come in by side and go out by colour: with a red human, human 5 and computer 7 read
    // white 7, red 5.
    std::snprintf(line, sizeof line, Translated("Progress", "白 %d　赤 %d"),
                  white ? human : computer, white ? computer : human);
    return line;
}

const char* TurnStatusText(TurnStatus status) {
    switch (status) {
        case TurnStatus::ComputerWaiting:
            return Translated("Progress", "コンピューターの待ち時間");
        case TurnStatus::ComputerThinking:
            return Translated("Progress", "コンピューターが考えています");
        case TurnStatus::GameOver:
            return Translated("Progress", "終局");
        case TurnStatus::FinalBoardKept:
            return Translated("Progress", "終局：クリックかキーで次のゲーム");
        case TurnStatus::HumanToMove:
            break;
    }
    return Translated("Progress", "あなたの番です");
}

}  // namespace morva
