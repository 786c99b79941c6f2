// saved_game.cpp: the unfinished game's file — one "Key=value" line each, in a fixed order,
// then one line a board row with a token a cell, then the moves to take back — and its
// strict reading.
#include "window/saved_game.h"

#include <charconv>
#include <vector>

#include "settings/settings_keys.h"

namespace morva {
namespace {

constexpr std::string_view Heading = "MORVA unfinished game";

const char* TurnName(SavedTurn turn) {
    switch (turn) {
        case SavedTurn::Computer:
            return "computer";
        case SavedTurn::ComputerChosen:
            return "computer-chosen";
        default:
            return "human";
    }
}

// "." for an empty cell, else the owner's letter, the six face values and the six arrows.
std::string DieToken(const Die& die) {
    if (die.Owner == NoOwner) return ".";
    std::string token(1, die.Owner == White ? 'W' : 'R');
    for (int32_t value : die.Value) token += static_cast<char>('0' + value);
    for (int32_t dir : die.Dir) token += static_cast<char>('0' + dir);
    return token;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

template <typename Number>
bool ReadNumber(std::string_view word, Number& number) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return error == std::errc() && end == word.data() + word.size();
}

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// The parser's position in the text and the first problem it met.
class Reader {
public:
    explicit Reader(std::string_view text) : Text(text) {}

    // The value of the next line, which must be "key=value".
    std::string_view Value(std::string_view key) {
        if (!Problem.empty()) return {};
        const std::string_view line = NextLine();
        if (line.size() <= key.size() || line.substr(0, key.size()) != key ||
            line[key.size()] != '=') {
            Fail("expected " + std::string(key));
            return {};
        }
        return line.substr(key.size() + 1);
    }

    // The numbers of the next line, exactly `count` of them.
    std::vector<int32_t> Numbers(std::string_view key, size_t count) {
        std::vector<int32_t> numbers;
        for (std::string_view word : Words(Value(key))) {
            int32_t number = 0;
            if (!ReadNumber(word, number)) break;
            numbers.push_back(number);
        }
        if (numbers.size() != count) {
            Fail("malformed " + std::string(key));
            numbers.assign(count, 0);
        }
        return numbers;
    }

    bool Flag(std::string_view key) {
        const std::string_view value = Value(key);
        if (value != "0" && value != "1") Fail("malformed " + std::string(key));
        return value == "1";
    }

    // A die token of its owner's colour, or "." where `emptyAllowed`.
    Die ReadDie(std::string_view token, int32_t owner, bool emptyAllowed) {
        if (token == "." && emptyAllowed) return Die{};
        const char letter = owner == White ? 'W' : 'R';
        if (token.size() != 13 || token[0] != letter) {
            Fail("a die of the wrong form or colour");
            return Die{};
        }
        Die die;
        die.Owner = owner;
        bool seen[FaceCount] = {};
        for (int i = 0; i < FaceCount; ++i) {
            const int value = token[1 + i] - '0';
            const int dir = token[7 + i] - '0';
            if (!InRange(value, 0, 5) || seen[value] || !InRange(dir, 0, 3)) {
                Fail("a die that cannot be");
                return Die{};
            }
            seen[value] = true;
            die.Value[i] = value;
            die.Dir[i] = dir;
        }
        return die;
    }

    void Expect(std::string_view line) {
        if (NextLine() != line) Fail("not a MORVA game file");
    }

    bool AtEnd() {
        while (Position < Text.size() && Text[Position] == '\n') ++Position;
        return Position == Text.size();
    }

    void Fail(std::string problem) {
        if (Problem.empty()) Problem = std::move(problem);
    }

    std::string Problem;

private:
    std::string_view NextLine() {
        if (Position >= Text.size()) {
            Fail("the file ends early");
            return {};
        }
        const size_t end = Text.find('\n', Position);
        if (end == std::string_view::npos) {
            Fail("the file ends early");
            return {};
        }
        const std::string_view line = Text.substr(Position, end - Position);
        Position = end + 1;
        return line;
    }

    std::string_view Text;
    size_t Position = 0;
};

void ReadRules(Reader& reader, GameSettings& rules) {
    const std::vector<int32_t> n = reader.Numbers("Rules", RuleCount);
    for (const RuleSetting& rule : RuleSettings()) {
        rules.*rule.Field = n[rule.KeptPlace];
        if (!rule.Admits(rules.*rule.Field)) reader.Fail("rules out of range");
    }
}

void ReadColours(Reader& reader, const GameSettings& rules, GameState& game) {
    const std::vector<int32_t> n = reader.Numbers("Colours", 3);
    game.HumanColour = n[0];
    game.ComputerColour = n[1];
    game.ComputerFirst = n[2];
    const bool firstFits = rules.GameStart == 2 ? InRange(game.ComputerFirst, 0, 1)
                                                : game.ComputerFirst == rules.GameStart;
    if (game.HumanColour != rules.UserColor || game.ComputerColour != 1 - rules.UserColor ||
        !firstFits) {
        reader.Fail("colours that the rules do not give");
    }
}

void ReadBoard(Reader& reader, int side, GameState& game) {
    game.DiceCount = 0;
    for (int y = 0; y < side; ++y) {
        const std::vector<std::string_view> cells = Words(reader.Value("Row"));
        if (cells.size() != static_cast<size_t>(side)) {
            reader.Fail("a row of the wrong length");
            return;
        }
        for (int x = 0; x < side; ++x) {
            const char letter = cells[x].empty() ? '.' : cells[x][0];
            const int32_t owner = letter == 'R' ? Red : White;
            game.At(x, y) = reader.ReadDie(cells[x], owner, true);
            if (game.At(x, y).Owner != NoOwner) ++game.DiceCount;
        }
    }
    if (BoardIsFull(game, side)) reader.Fail("a finished game");
}

int CountDice(const GameState& game, int side) {
    int count = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) count += game.At(x, y).Owner != NoOwner ? 1 : 0;
    }
    return count;
}

// The steps are written oldest first, each as its difference from the position after it,
// so they are rebuilt from the board in play backwards.
void ReadHistory(Reader& reader, int side, SavedGame& saved) {
    const int32_t count = reader.Numbers("History", 1)[0];
    if (!InRange(count, 0, side * side)) reader.Fail("malformed History");
    struct Written {
        std::string_view Step;
        std::string_view Cells;
    };
    std::vector<Written> written;
    for (int32_t i = 0; i < count && reader.Problem.empty(); ++i) {
        const std::string_view step = reader.Value("Step");
        written.push_back({step, reader.Value("Cells")});
    }
    if (!reader.Problem.empty()) return;
    saved.History.resize(written.size());
    const GameState* later = &saved.Game;
    for (size_t i = written.size(); i-- > 0 && reader.Problem.empty();) {
        UndoStep& undo = saved.History[i];
        undo.Game = *later;
        GameState& step = undo.Game;
        const std::vector<std::string_view> words = Words(written[i].Step);
        int32_t target[2] = {-1, -1};
        if (words.size() != 5 || !ReadNumber(words[0], undo.RandomState) ||
            !ReadNumber(words[3], target[0]) || !ReadNumber(words[4], target[1]) ||
            !InsideBoard(target[0], target[1], side)) {
            reader.Fail("malformed Step");
            return;
        }
        step.NextDie = reader.ReadDie(words[1], step.HumanColour, false);
        step.ComputerDie = reader.ReadDie(words[2], step.ComputerColour, true);
        step.TargetCell = {target[0], target[1]};
        for (std::string_view cell : Words(written[i].Cells)) {
            const size_t first = cell.find(',');
            const size_t second = cell.find(',', first + 1);
            int32_t x = -1;
            int32_t y = -1;
            if (second == std::string_view::npos || !ReadNumber(cell.substr(0, first), x) ||
                !ReadNumber(cell.substr(first + 1, second - first - 1), y) ||
                !InsideBoard(x, y, side) || second + 1 >= cell.size()) {
                reader.Fail("malformed Cells");
                return;
            }
            const std::string_view token = cell.substr(second + 1);
            step.At(x, y) = reader.ReadDie(token, token[0] == 'R' ? Red : White, true);
        }
        step.DiceCount = CountDice(step, side);
        // Every move adds its dice, so each step has fewer than the position after it.
        if (step.DiceCount >= later->DiceCount) reader.Fail("a step that no move leads from");
        later = &step;
    }
}

}  // namespace

bool SameRules(const GameSettings& a, const GameSettings& b) {
    for (const RuleSetting& rule : RuleSettings()) {
        if (a.*rule.Field != b.*rule.Field) return false;
    }
    return true;
}

std::string FormatSavedGame(const SavedGame& saved) {
    const GameSettings& r = saved.Rules;
    const GameState& g = saved.Game;
    std::string text(Heading);
    text += "\nVersion=" + std::to_string(SavedGameVersion);
    int32_t rules[RuleCount] = {};
    for (const RuleSetting& rule : RuleSettings()) rules[rule.KeptPlace] = r.*rule.Field;
    text += "\nRules=";
    for (int32_t n : rules) text += std::to_string(n) + ' ';
    text.pop_back();
    text += "\nColours=" + std::to_string(g.HumanColour) + ' ' + std::to_string(g.ComputerColour) +
            ' ' + std::to_string(g.ComputerFirst);
    text += "\nRandom=" + std::to_string(saved.RandomState);
    text += std::string("\nTurn=") + TurnName(saved.Turn);
    text += std::string("\nHint=") + (saved.HintTaken ? "1" : "0");
    text += std::string("\nUndo=") + (saved.MoveTakenBack ? "1" : "0");
    text += "\nNextDie=" + DieToken(g.NextDie);
    text += "\nComputerDie=" + DieToken(g.ComputerDie);
    text += "\nTarget=" + std::to_string(g.TargetCell.X) + ' ' + std::to_string(g.TargetCell.Y);
    for (int y = 0; y < r.PanelSize; ++y) {
        text += "\nRow=";
        for (int x = 0; x < r.PanelSize; ++x) text += DieToken(g.At(x, y)) + ' ';
        text.pop_back();
    }
    text += "\nHistory=" + std::to_string(saved.History.size());
    for (size_t i = 0; i < saved.History.size(); ++i) {
        const GameState& step = saved.History[i].Game;
        const GameState& later = i + 1 < saved.History.size() ? saved.History[i + 1].Game : g;
        text += "\nStep=" + std::to_string(saved.History[i].RandomState) + ' ' +
                DieToken(step.NextDie) + ' ' + DieToken(step.ComputerDie) + ' ' +
                std::to_string(step.TargetCell.X) + ' ' + std::to_string(step.TargetCell.Y);
        // Only the cells that the move, its reply and their captures changed.
        text += "\nCells=";
        for (int y = 0; y < r.PanelSize; ++y) {
            for (int x = 0; x < r.PanelSize; ++x) {
                if (step.At(x, y) == later.At(x, y)) continue;
                text += std::to_string(x) + ',' + std::to_string(y) + ',' +
                        DieToken(step.At(x, y)) + ' ';
            }
        }
        if (text.back() == ' ') text.pop_back();
    }
    text += '\n';
    return text;
}

ParsedGame ParseSavedGame(std::string_view text) {
    Reader reader(text);
    SavedGame saved;
    reader.Expect(Heading);
    const std::string_view version = reader.Value("Version");
    if (version != std::to_string(SavedGameVersion)) reader.Fail("another version");
    ReadRules(reader, saved.Rules);
    ReadColours(reader, saved.Rules, saved.Game);
    const std::string_view random = reader.Value("Random");
    if (!ReadNumber(random, saved.RandomState)) reader.Fail("malformed Random");
    const std::string_view turn = reader.Value("Turn");
    if (turn == "computer") {
        saved.Turn = SavedTurn::Computer;
    } else if (turn == "computer-chosen") {
        saved.Turn = SavedTurn::ComputerChosen;
    } else if (turn != "human") {
        reader.Fail("malformed Turn");
    }
    saved.HintTaken = reader.Flag("Hint");
    saved.MoveTakenBack = reader.Flag("Undo");
    GameState& game = saved.Game;
    game.NextDie = reader.ReadDie(reader.Value("NextDie"), game.HumanColour, false);
    const bool chosen = saved.Turn == SavedTurn::ComputerChosen;
    game.ComputerDie = reader.ReadDie(reader.Value("ComputerDie"), game.ComputerColour, !chosen);
    const std::vector<int32_t> target = reader.Numbers("Target", 2);
    game.TargetCell = {target[0], target[1]};
    const int side = saved.Rules.PanelSize;
    if (!reader.Problem.empty()) return {std::nullopt, reader.Problem};
    if (!InsideBoard(target[0], target[1], side)) reader.Fail("a target off the board");
    ReadBoard(reader, side, game);
    if (reader.Problem.empty()) ReadHistory(reader, side, saved);
    if (reader.Problem.empty() && chosen && game.At(target[0], target[1]).Owner != NoOwner) {
        reader.Fail("the computer's cell is taken");
    }
    if (reader.Problem.empty() && !reader.AtEnd()) reader.Fail("more after the history");
    if (!reader.Problem.empty()) return {std::nullopt, reader.Problem};
    return {saved, {}};
}

}  // namespace morva
