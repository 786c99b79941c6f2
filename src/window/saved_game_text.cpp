// saved_game_text.cpp: the lines both versions of the kept game share, written and read
// strictly.
#include "window/saved_game_text.h"

#include "settings/settings_keys.h"

namespace morva::kept {
namespace {

// Gives the word that ReadTurn compares the Turn value with, so a word changed here must change
// there too. Every value besides the two computer turns is written as "human".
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

}  // namespace

// Writes the six values first and then the six directions, in the order ReadFaces takes them
// apart. One character a number holds only for single digits: values 0 to 5 in order with all
// directions 0 give "012345000000".
std::string Faces(const Die& die) {
    std::string digits;
    for (int32_t value : die.Value) digits += static_cast<char>('0' + value);
    for (int32_t dir : die.Dir) digits += static_cast<char>('0' + dir);
    return digits;
}

// The empty cell is settled first, because after it every owner but White is written as R.
std::string DieToken(const Die& die) {
    if (die.Owner == NoOwner) return ".";
    std::string token(1, die.Owner == White ? 'W' : 'R');
    return token += Faces(die);
}

// Once a problem is noted, no further line is consumed and each later value comes back empty, so
// callers can read on and look at Problem at the end. The view points into the text given to the
// Reader and is valid only as long as that text.
std::string_view Reader::Value(std::string_view key) {
    if (!Problem.empty()) return {};
    const std::string_view line = NextLine();
    // The length test comes first so that line[key.size()] exists. "Turn=" passes with an empty
    // value, while "Turns=1" fails for the key "Turn", since '=' must follow the key directly.
    if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != '=') {
        Fail("expected " + std::string(key));
        return {};
    }
    return line.substr(key.size() + 1);
}

std::vector<int32_t> Reader::Numbers(std::string_view key, size_t count) {
    std::vector<int32_t> numbers;
    for (std::string_view word : Words(Value(key))) {
        int32_t number = 0;
        if (!ReadNumber(word, number)) break;
        numbers.push_back(number);
    }
    // A wrong count is replaced by `count` zeros, so callers may index the result, as ReadTurn
    // does with target[1], before they look at Problem.
    if (numbers.size() != count) {
        Fail("malformed " + std::string(key));
        numbers.assign(count, 0);
    }
    return numbers;
}

bool Reader::Flag(std::string_view key) {
    const std::string_view value = Value(key);
    if (value != "0" && value != "1") Fail("malformed " + std::string(key));
    return value == "1";
}

// Position stays where it is, so Value can still read the same line. A line without '=' gives its
// whole text, and the result is empty at the end of the text.
std::string_view Reader::NextKey() {
    if (!Problem.empty() || Position >= Text.size()) return {};
    const size_t end = Text.find_first_of("=\n", Position);
    if (end == std::string_view::npos) return {};
    return Text.substr(Position, end - Position);
}

Die Reader::ReadFaces(std::string_view digits, int32_t owner) {
    if (digits.size() != 2 * FaceCount) {
        Fail("a die of the wrong form or colour");
        return Die{};
    }
    Die die;
    die.Owner = owner;
    // Marks the values already met, so that the six faces must be a permutation of 0 to 5:
    // "002345" fails at the second digit.
    bool seen[FaceCount] = {};
    for (int i = 0; i < FaceCount; ++i) {
        const int value = digits[i] - '0';
        const int dir = digits[FaceCount + i] - '0';
        // The range test must stand before seen[value]: a character such as '9' would otherwise
        // index past the six entries.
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

// The letter must be that of the expected owner, so a W token read for Red is refused. A "." where
// no empty cell is allowed fails the same letter test.
Die Reader::ReadDie(std::string_view token, int32_t owner, bool emptyAllowed) {
    if (token == "." && emptyAllowed) return Die{};
    const char letter = owner == White ? 'W' : 'R';
    if (token.empty() || token[0] != letter) {
        Fail("a die of the wrong form or colour");
        return Die{};
    }
    return ReadFaces(token.substr(1), owner);
}

// If the text ends here, NextLine has already noted that, and its message stays in place of this
// one.
void Reader::Expect(std::string_view line) {
    if (NextLine() != line) Fail("not a MORVA game file");
}

// Moves past newlines, so blank lines at the end are accepted, but any other character left over,
// even a space, gives false.
bool Reader::AtEnd() {
    while (Position < Text.size() && Text[Position] == '\n') ++Position;
    return Position == Text.size();
}

// Keeps the first problem only, since the later ones are often just results of the empty values
// and zeros returned after it.
void Reader::Fail(std::string problem) {
    if (Problem.empty()) Problem = std::move(problem);
}

// A line counts only with its newline, so a last line without one is taken as a text cut short.
std::string_view Reader::NextLine() {
    const size_t end = Position < Text.size() ? Text.find('\n', Position) : std::string_view::npos;
    if (end == std::string_view::npos) {
        Fail("the file ends early");
        return {};
    }
    const std::string_view line = Text.substr(Position, end - Position);
    Position = end + 1;
    return line;
}

// Numbers are matched to rules by KeptPlace, not by their order in the table, just as
// FormatRulesAndColours writes them. A value out of range is still stored, so the caller must
// check Problem before using the rules.
void ReadRules(Reader& reader, GameSettings& rules) {
    const std::vector<int32_t> n = reader.Numbers("Rules", RuleCount);
    for (const RuleSetting& rule : RuleSettings()) {
        rules.*rule.Field = n[rule.KeptPlace];
        if (!rule.Admits(rules.*rule.Field)) reader.Fail("rules out of range");
    }
}

void ReadColours(Reader& reader, const GameSettings& rules, const Players& players,
                 GameState& game) {
    const std::vector<int32_t> n = reader.Numbers("Colours", 3);
    game.HumanColour = n[0];
    game.ComputerColour = n[1];
    game.ComputerFirst = n[2];
    // Seen from the other side, the colours and who opened are the other way round.
    const bool turned = !players.AgainstComputer() && game.HumanColour != rules.UserColor;
    // With UserColor 0, GameStart 0 and a kept HumanColour of 1 between two people, the view is
    // turned: the colours must be 1 and 0, and ComputerFirst must be 1.
    const int32_t humanColour = turned ? 1 - rules.UserColor : rules.UserColor;
    const int32_t opener = turned ? 1 - rules.GameStart : rules.GameStart;
    // GameStart 2 does not fix who opens, so either value is accepted, and `opener`, which may be
    // -1 then, is not looked at.
    const bool firstFits =
        rules.GameStart == 2 ? InRange(game.ComputerFirst, 0, 1) : game.ComputerFirst == opener;
    if (game.HumanColour != humanColour || game.ComputerColour != 1 - humanColour || !firstFits) {
        reader.Fail("colours that the rules do not give");
    }
}

// ReadRules and ReadColours must have run before, as the dice are checked against the game's
// colours and the target against PanelSize. The keys are taken in the order FormatTurn writes
// them.
void ReadTurn(Reader& reader, SavedGame& saved) {
    const std::string_view random = reader.Value("Random");
    if (!ReadNumber(random, saved.RandomState)) reader.Fail("malformed Random");
    const std::string_view turn = reader.Value("Turn");
    // The word "human" assigns nothing, so saved.Turn must come in as the human's turn.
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
    const std::string_view computerDie = reader.Value("ComputerDie");
    // Only with a chosen move must the die be there and in the computer's present colour;
    // otherwise "." or either colour will do.
    game.ComputerDie = saved.Turn == SavedTurn::ComputerChosen
                           ? reader.ReadDie(computerDie, game.ComputerColour, false)
                           : reader.ReadAnyDie(computerDie);
    const std::vector<int32_t> target = reader.Numbers("Target", 2);
    game.TargetCell = {target[0], target[1]};
    // After an earlier problem the target may be just the zeros Numbers fills in, so it is not
    // judged.
    if (reader.Problem.empty() && !InsideBoard(target[0], target[1], saved.Rules.PanelSize)) {
        reader.Fail("a target off the board");
    }
}

std::string FormatRulesAndColours(const SavedGame& saved) {
    int32_t rules[RuleCount] = {};
    for (const RuleSetting& rule : RuleSettings()) rules[rule.KeptPlace] = saved.Rules.*rule.Field;
    std::string text = "Rules=";
    for (int32_t n : rules) text += std::to_string(n) + ' ';
    // The space after the last number becomes the line's end, so "1 0 2 " is closed as "1 0 2" and
    // a newline.
    text.back() = '\n';
    const GameState& g = saved.Game;
    text += "Colours=" + std::to_string(g.HumanColour) + ' ' + std::to_string(g.ComputerColour) +
            ' ' + std::to_string(g.ComputerFirst) + '\n';
    return text;
}

// Each piece begins with the newline that ends the line before it; the one added last closes
// Target, without which NextLine would refuse that line.
std::string FormatTurn(const SavedGame& saved) {
    const GameState& g = saved.Game;
    std::string text = "Random=" + std::to_string(saved.RandomState);
    text += std::string("\nTurn=") + TurnName(saved.Turn);
    text += std::string("\nHint=") + (saved.HintTaken ? "1" : "0");
    text += std::string("\nUndo=") + (saved.MoveTakenBack ? "1" : "0");
    text += "\nNextDie=" + DieToken(g.NextDie);
    text += "\nComputerDie=" + DieToken(g.ComputerDie);
    text += "\nTarget=" + std::to_string(g.TargetCell.X) + ' ' + std::to_string(g.TargetCell.Y);
    text += '\n';
    return text;
}

// Counts from the cells and not from DiceCount, so ReadHistory can set DiceCount anew after
// changing cells.
int CountDice(const GameState& game, int side) {
    int count = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) count += game.At(x, y).Owner != NoOwner ? 1 : 0;
    }
    return count;
}

}  // namespace morva::kept
