// end_game.cpp: the verdict of a full board and the records it changes.
#include "engine/end_game.h"

#include <cstdio>

#include "engine/game_text.h"

namespace morva {

// Only the human's dice are counted; the computer gets the remainder, so the two counts always add
// up to the whole board, empty cells included.
Verdict EndGame(const GameState& state, const GameSettings& settings) {
    const int side = settings.PanelSize;
    int human = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (state.At(x, y).Owner == state.HumanColour) ++human;
        }
    }
    const int total = side * side;
    const int half = total / 2;
    Verdict verdict;
    verdict.Human = human;
    // Every cell not the human's counts for the computer.
    verdict.Computer = total - human;
    // With side 6, half is 18: 17 human dice lose, 18 draw and 19 win.
    verdict.Result = human < half ? Outcome::Lose : human > half ? Outcome::Win : Outcome::Draw;
    return verdict;
}

// Builds the text from the verdict alone, without reading the board. The translated string is
// itself the printf format, so a translation must keep the human's count first and the computer's
// second, both as ints.
MessageText VerdictMessageFor(const Verdict& verdict, HighScore highScore) {
    MessageText message{Translated("Verdict", "勝敗判定"), "", MessageIcon::Information};
    // snprintf cuts a longer text to fit and still ends it with a null.
    char text[128];
    switch (verdict.Result) {
        case Outcome::Lose:
            std::snprintf(
                text, sizeof text,
                Translated("Verdict", "あなたの負けです\nあなた %d 個 / コンピューター %d 個"),
                verdict.Human, verdict.Computer);
            message.Text = text;
            break;
        case Outcome::Win:
            std::snprintf(
                text, sizeof text,
                Translated("Verdict", "あなたの勝ちです\nあなた %d 個 / コンピューター %d 個"),
                verdict.Human, verdict.Computer);
            message.Text = text;
            break;
        case Outcome::Draw:
            // The Japanese text names no counts; a translation may.
            std::snprintf(text, sizeof text, Translated("Verdict", "引き分けです"), verdict.Human,
                          verdict.Computer);
            message.Text = text;
            message.Icon = MessageIcon::Warning;
            break;
    }
    // Added after the switch, so it follows any of the three outcomes, and appended to the string,
    // so the buffer's size does not limit it.
    if (highScore == HighScore::Skip) {
        message.Text += "\n";
        message.Text +=
            Translated("Verdict", "ヒントか待ったを使ったので、ハイスコアには入りません");
    }
    return message;
}

// Counts each colour on its own, so an empty cell goes to neither side, unlike in EndGame, and the
// two counts are compared with each other rather than with half the board.
MessageText ColourVerdictMessage(const GameState& state, const GameSettings& settings) {
    const int side = settings.PanelSize;
    int white = 0;
    int red = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            white += state.At(x, y).Owner == White ? 1 : 0;
            red += state.At(x, y).Owner == Red ? 1 : 0;
        }
    }
    MessageText message{Translated("Verdict", "勝敗判定"), "", MessageIcon::Information};
    char text[128];
    if (white == red) {
        std::snprintf(text, sizeof text, Translated("Verdict", "引き分け %d 対 %d"), white, red);
        message.Icon = MessageIcon::Warning;
    } else if (white > red) {
        std::snprintf(text, sizeof text, Translated("Verdict", "白の勝ち %d 対 %d"), white, red);
    } else {
        // The arguments swap here to put the winner first: 14 white and 22 red give 22, then 14.
        std::snprintf(text, sizeof text, Translated("Verdict", "赤の勝ち %d 対 %d"), red, white);
    }
    message.Text = text;
    return message;
}

// Each call adds one game, so call it once per finished game. Versus rises with exactly one of the
// three outcome counters.
void RecordVerdict(GameSettings& settings, const Verdict& verdict, HighScore highScore) {
    switch (verdict.Result) {
        case Outcome::Lose:
            ++settings.Lose;
            break;
        case Outcome::Win:
            ++settings.Win;
            // Skipping the high score leaves the win itself counted.
            if (highScore == HighScore::File) InsertHighScore(settings, verdict.Human);
            break;
        case Outcome::Draw:
            ++settings.Even;
            break;
    }
    ++settings.Versus;
}

}  // namespace morva
