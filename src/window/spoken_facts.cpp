// spoken_facts.cpp: the words of the board's cells and panels for a screen reader.
#include "window/spoken_facts.h"

#include <cstdio>

#include "engine/dice.h"
#include "engine/end_game.h"
#include "engine/game_text.h"
#include "window/panel_texts.h"

namespace morva {
namespace {

// Any owner but White is called red, so an empty cell must be sorted out before, as SpokenCell
// does.
const char* ColourWord(int owner) {
    return owner == White ? Translated("SpokenFacts", "白") : Translated("SpokenFacts", "赤");
}

// Coordinates count from 0 inside and from 1 in speech: x 5, y 2 gives "列 6 行 3". A translation is
// itself the format, so it must keep both %d, column first.
std::string Place(int x, int y) {
    char text[64];
    std::snprintf(text, sizeof text, Translated("SpokenFacts", "列 %d 行 %d"), x + 1, y + 1);
    return text;
}

// Top() counts from 0, so a white die with top 4 is spoken as "白 5".
std::string DieWords(const Die& die) {
    char text[64];
    std::snprintf(text, sizeof text, "%s %d", ColourWord(die.Owner), die.Top() + 1);
    return text;
}

// A panel line without the padding that places it on the picture.
std::string Trimmed(const std::string& line) {
    // The full-width space takes several bytes, so it is compared and erased as a string. The
    // passes repeat until neither kind leads, because the two may be mixed: a full-width space
    // followed by a plain one needs two passes to go.
    const std::string spaces[] = {" ", "\u3000"};
    std::string text = line;
    for (bool cut = true; cut;) {
        cut = false;
        for (const std::string& space : spaces) {
            if (text.starts_with(space)) {
                text.erase(0, space.size());
                cut = true;
            }
        }
    }
    while (text.ends_with(" ")) text.pop_back();
    return text;
}

// The three states of a game in play return their own words; the two finished ones leave the
// switch and share the verdict below.
std::string TurnWords(const TurnController& turns, const GameSettings& settings) {
    char text[128];
    switch (turns.Status()) {
        case TurnStatus::HumanToMove:
            return Translated("SpokenFacts", "あなたの番");
        case TurnStatus::ComputerWaiting:
            std::snprintf(text, sizeof text,
                          Translated("SpokenFacts", "コンピューターの番: 待ち時間 %d / %d 秒"),
                          turns.WaitTicks(), settings.WaitTime);
            return text;
        case TurnStatus::ComputerThinking:
            return Translated("SpokenFacts", "コンピューターの番: 考えています");
        case TurnStatus::GameOver:
        case TurnStatus::FinalBoardKept:
            break;
    }
    // The verdict is worked out afresh from the board, and the result is worded from the human's
    // side, with anything but a win or a loss spoken as a draw.
    const Verdict verdict = EndGame(turns.State(), settings);
    const char* result = verdict.Result == Outcome::Win ? Translated("SpokenFacts", "あなたの勝ち")
                         : verdict.Result == Outcome::Lose
                             ? Translated("SpokenFacts", "あなたの負け")
                             : Translated("SpokenFacts", "引き分け");
    std::snprintf(text, sizeof text,
                  Translated("SpokenFacts", "対局終了: あなた %d 個、コンピューター %d 個、%s"),
                  verdict.Human, verdict.Computer, result);
    return text;
}

}  // namespace

std::string SpokenCell(const GameState& state, int x, int y) {
    const Die& die = state.At(x, y);
    const std::string what =
        die.Owner == NoOwner ? Translated("SpokenFacts", "空き") : DieWords(die);
    return Place(x, y) + Translated("SpokenFacts", ": ") + what;
}

std::string SpokenNextDie(const GameState& state, const GameSettings& settings) {
    char text[256];
    std::snprintf(text, sizeof text, Translated("SpokenFacts", "次のサイコロ: %s"),
                  DieWords(state.NextDie).c_str());
    // A copy is taken here because the tips below are formatted into the same buffer.
    std::string words = text;
    if (settings.NextDiceTurn == 2) {
        // Roll kind k brings side face k (north, west, south, east) to the top.
        const Die& die = state.NextDie;
        // The arguments follow the keys W, A, S, D in the text, so a translation must keep that
        // order. A north face of value 2 is spoken as "W で 3".
        std::snprintf(text, sizeof text,
                      Translated("SpokenFacts", "、W で %d、A で %d、S で %d、D で %d"),
                      die.Value[FaceNorth] + 1, die.Value[FaceWest] + 1, die.Value[FaceSouth] + 1,
                      die.Value[FaceEast] + 1);
        words += text;
    }
    // Setting 0 speaks the top alone, 1 adds the spins, and 2 gives the tips as well as the spins.
    if (settings.NextDiceTurn != 0) words += Translated("SpokenFacts", "、Q と E で回す");
    return words;
}

std::string SpokenInfo(const GameState& state, const GameSettings& settings,
                       const TurnController& turns) {
    std::string words;
    for (const PanelLine& line : InfoPanelLines(state, settings)) {
        // The separator goes in only once something has been said, so the text never starts with
        // one.
        if (!words.empty()) words += Translated("SpokenFacts", "、");
        words += Trimmed(line.Text);
    }
    if (turns.Assisted())
        words += Translated("SpokenFacts", "、") + std::string(AssistedMark(turns.UndoUsed()));
    return words;
}

// Before any move there is no latest placement, and only the turn or the verdict is spoken.
std::string SpokenCourse(const TurnController& turns, const GameSettings& settings) {
    std::string words;
    if (const std::optional<LatestPlacement>& latest = turns.Latest(); latest) {
        const std::vector<CellChange>& changes = latest->Steps.Changes;
        // The first change is the die just placed and the others are the dice it turned, so
        // Changes must hold at least one entry.
        const CellChange& placed = changes.front();
        char text[160];
        std::snprintf(text, sizeof text, Translated("SpokenFacts", "%s: %s に %s、%d 個取った"),
                      latest->Mover == Side::Human ? Translated("SpokenFacts", "あなた")
                                                   : Translated("SpokenFacts", "コンピューター"),
                      Place(placed.At.X, placed.At.Y).c_str(), DieWords(placed.After).c_str(),
                      latest->Steps.Turned());
        words = text;
        // Starts at 1 to pass over the placed die. With three changes, the first turned cell opens
        // the bracket and the second follows a "、". The cells are appended to the string and not
        // to the fixed buffer, as their number varies.
        for (std::size_t i = 1; i < changes.size(); ++i) {
            words += (i == 1 ? Translated("SpokenFacts", " (") : Translated("SpokenFacts", "、")) +
                     Place(changes[i].At.X, changes[i].At.Y);
        }
        // Closes the bracket only if the loop opened one, that is, when at least one die was
        // turned.
        if (changes.size() > 1) words += Translated("SpokenFacts", ")");
        words += Translated("SpokenFacts", "。");
    }
    return words + TurnWords(turns, settings);
}

}  // namespace morva
