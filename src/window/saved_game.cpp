// saved_game.cpp: the unfinished game's file — one "Key=value" line each in a fixed order:
// the rules, the turn, the position the moves start from, then a line a move — and its
// strict reading, which plays the moves again to check them.
#include "window/saved_game.h"

#include "settings/settings_keys.h"
#include "window/saved_game_text.h"

namespace morva {

namespace {

using namespace kept;

std::string CellWords(Cell cell) { return std::to_string(cell.X) + ' ' + std::to_string(cell.Y); }

// The computer's die and cell as Start holds them, then each die on its board as "x,y,token".
std::string FormatStart(const GameState& start, int side) {
    std::string text = "Start=" + DieToken(start.ComputerDie) + ' ' + CellWords(start.TargetCell);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (start.At(x, y).Owner == NoOwner) continue;
            text +=
                ' ' + std::to_string(x) + ',' + std::to_string(y) + ',' + DieToken(start.At(x, y));
        }
    }
    return text + '\n';
}

// "H=x y faces turned random" for the human's, "C=x y faces turned" for the computer's.
std::string FormatMove(const KeptMove& move) {
    std::string text = move.ByComputer ? "C=" : "H=";
    text += CellWords(move.Target) + ' ' + Faces(move.Placed) + ' ' + std::to_string(move.Turned);
    if (!move.ByComputer) text += ' ' + std::to_string(move.RandomBefore);
    return text + '\n';
}

// "people OTHER" between two people, with the other person's stream; "computers LEVEL" when
// the computer plays itself, with White's level.
std::string FormatPlayers(const SavedGame& saved) {
    const Players& play = saved.Play;
    if (play.BothPeople) return "Players=people " + std::to_string(saved.OtherRandom) + '\n';
    return "Players=computers " + std::to_string(play.WhiteLevel) + '\n';
}

void ReadPlayers(Reader& reader, SavedGame& saved) {
    const std::vector<std::string_view> words = Words(reader.Value("Players"));
    Players& play = saved.Play;
    if (words.size() == 2 && words[0] == "people" && ReadNumber(words[1], saved.OtherRandom)) {
        play.BothPeople = true;
    } else if (words.size() == 2 && words[0] == "computers" &&
               ReadNumber(words[1], play.WhiteLevel) && InRange(play.WhiteLevel, 0, 3)) {
        play.BothComputers = true;
    } else {
        reader.Fail("malformed Players");
    }
}

// The game seen from the side that moves each move: between two people the person to move
// is the human, with the computer on both sides the computer to move is the computer. The
// start is seen from the side that made the first move, an even number of moves before the
// game now, and each move's die is of its mover's colour.
void SeeEachMoveFromItsSide(SavedGame& saved) {
    if (saved.Play.AgainstComputer()) return;
    if (saved.Moves.size() % 2 == 1) TurnColours(saved.Start);
    int32_t mover = saved.Play.BothPeople ? saved.Start.HumanColour : saved.Start.ComputerColour;
    for (KeptMove& move : saved.Moves) {
        move.Placed.Owner = mover;
        mover = 1 - mover;
    }
}

bool ReadCell(std::string_view x, std::string_view y, int side, Cell& cell) {
    return ReadNumber(x, cell.X) && ReadNumber(y, cell.Y) && InsideBoard(cell.X, cell.Y, side);
}

// A move's cell, which the replay holds to the board.
bool ReadMoveCell(std::string_view x, std::string_view y, Cell& cell) {
    return ReadNumber(x, cell.X) && ReadNumber(y, cell.Y);
}

void ReadStart(Reader& reader, int side, SavedGame& saved) {
    GameState& start = saved.Start;
    start.HumanColour = saved.Game.HumanColour;
    start.ComputerColour = saved.Game.ComputerColour;
    start.ComputerFirst = saved.Game.ComputerFirst;
    const std::vector<std::string_view> words = Words(reader.Value("Start"));
    if (words.size() < 3 || !ReadCell(words[1], words[2], side, start.TargetCell)) {
        reader.Fail("malformed Start");
        return;
    }
    start.ComputerDie = reader.ReadAnyDie(words[0]);
    start.DiceCount = 0;
    for (size_t i = 3; i < words.size() && reader.Problem.empty(); ++i) {
        const std::vector<std::string_view> parts = Words(words[i], ',');
        Cell cell;
        if (parts.size() != 3 || !ReadCell(parts[0], parts[1], side, cell) || parts[2] == ".") {
            reader.Fail("malformed Start");
            return;
        }
        if (start.At(cell.X, cell.Y).Owner != NoOwner) reader.Fail("a start cell twice");
        start.At(cell.X, cell.Y) = reader.ReadAnyDie(parts[2]);
        ++start.DiceCount;
    }
}

void ReadMoves(Reader& reader, int side, SavedGame& saved) {
    const int32_t count = reader.Numbers("Moves", 1)[0];
    if (!InRange(count, 0, side * side)) reader.Fail("malformed Moves");
    for (int32_t i = 0; i < count && reader.Problem.empty(); ++i) {
        KeptMove move;
        move.ByComputer = reader.NextKey() == "C";
        const std::vector<std::string_view> words =
            Words(reader.Value(move.ByComputer ? "C" : "H"));
        const size_t length = move.ByComputer ? 4 : 5;
        if (!reader.Problem.empty()) return;
        if (words.size() != length || !ReadMoveCell(words[0], words[1], move.Target) ||
            !ReadNumber(words[3], move.Turned) || !InRange(move.Turned, 0, side * side) ||
            (!move.ByComputer && !ReadNumber(words[4], move.RandomBefore))) {
            reader.Fail("a malformed move");
            return;
        }
        const GameState& game = saved.Game;
        move.Placed =
            reader.ReadFaces(words[2], move.ByComputer ? game.ComputerColour : game.HumanColour);
        saved.Moves.push_back(move);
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
    std::string text(Heading);
    if (saved.Play.AgainstComputer()) {
        text += "\nVersion=" + std::to_string(SavedGameVersion) + '\n';
    } else {
        text += "\nVersion=" + std::to_string(PlayersGameVersion) + '\n' + FormatPlayers(saved);
    }
    text += FormatRulesAndColours(saved);
    text += FormatTurn(saved);
    text += FormatStart(saved.Start, saved.Rules.PanelSize);
    text += "Moves=" + std::to_string(saved.Moves.size()) + '\n';
    for (const KeptMove& move : saved.Moves) text += FormatMove(move);
    return text;
}

ParsedGame ParseSavedGame(std::string_view text) {
    Reader reader(text);
    SavedGame saved;
    reader.Expect(Heading);
    const std::string_view version = reader.Value("Version");
    const bool players = version == std::to_string(PlayersGameVersion);
    if (version != "1" && version != std::to_string(SavedGameVersion) && !players) {
        reader.Fail("another version");
    }
    if (players) ReadPlayers(reader, saved);
    ReadRules(reader, saved.Rules);
    ReadColours(reader, saved.Rules, saved.Play, saved.Game);
    ReadTurn(reader, saved);
    if (!reader.Problem.empty()) return {std::nullopt, reader.Problem};
    if (version == "1") {
        ReadVersion1(reader, saved);
    } else {
        ReadStart(reader, saved.Rules.PanelSize, saved);
        ReadMoves(reader, saved.Rules.PanelSize, saved);
        SeeEachMoveFromItsSide(saved);
        if (reader.Problem.empty() && !reader.AtEnd()) reader.Fail("more after the moves");
    }
    if (reader.Problem.empty()) reader.Fail(ReplayChecked(saved));
    const Cell target = saved.Game.TargetCell;
    if (reader.Problem.empty() && saved.Turn == SavedTurn::ComputerChosen &&
        saved.Game.At(target.X, target.Y).Owner != NoOwner) {
        reader.Fail("the computer's cell is taken");
    }
    if (reader.Problem.empty()) reader.Fail(PositionProblem(saved));
    if (!reader.Problem.empty()) return {std::nullopt, reader.Problem};
    return {std::move(saved), {}};
}

}  // namespace morva
