// board_text.cpp: parsing and printing text boards.
#include "support/board_text.h"

#include <sstream>
#include <stdexcept>

namespace morva::testing {
namespace {

// Indexed by direction value: DirOfArrow searches it and TokenOf reads it directly, so its order
// must follow the Dir constants.
constexpr char ArrowOf[4] = {'^', '<', 'v', '>'};

int DirOfArrow(char arrow) {
    for (int dir = 0; dir < 4; ++dir) {
        if (ArrowOf[dir] == arrow) return dir;
    }
    throw std::invalid_argument(std::string("unknown arrow ") + arrow);
}

// Checks length, colour and digit before reading them; a third character is left to DirOfArrow,
// which throws on an unknown arrow.
Die ParseToken(const std::string& token) {
    if (token == ".") return Die{};
    if (token.size() < 2 || token.size() > 3 || (token[0] != 'W' && token[0] != 'R') ||
        token[1] < '1' || token[1] > '6') {
        throw std::invalid_argument("bad board token: " + token);
    }
    const int dir = token.size() == 3 ? DirOfArrow(token[2]) : DirUp;
    return MakeDie(token[0] == 'W' ? White : Red, token[1] - '0', dir);
}

// Stored values start at 0, so a top value of 2 prints as '3'. An upward arrow is dropped: "W3^"
// comes back as "W3".
std::string TokenOf(const Die& die) {
    if (die.Owner == NoOwner) return ".";
    std::string token(1, die.Owner == White ? 'W' : 'R');
    token += static_cast<char>('1' + die.Value[FaceTop]);
    if (die.Dir[FaceTop] != DirUp) token += ArrowOf[die.Dir[FaceTop]];
    return token;
}

}  // namespace

Die MakeDie(int owner, int pips, int dir) {
    Die die;
    die.Owner = owner;
    for (int face = 0; face < FaceCount; ++face) {
        // Each top value has four consecutive rows; three pips read row 4 * (3 - 1) = 8.
        die.Value[face] = OrientationTable[4 * (pips - 1)][face];
        die.Dir[face] = DirUp;
    }
    die.Dir[FaceTop] = dir;
    return die;
}

// Text is parsed while cells are written, so a throw leaves the board partly loaded.
void LoadBoard(GameState& state, std::initializer_list<const char*> rows, int side, int originX,
               int originY) {
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) state.At(x, y) = Die{};
    }
    state.DiceCount = 0;
    int y = originY;
    for (const char* row : rows) {
        std::istringstream tokens(row);
        std::string token;
        int x = originX;
        while (tokens >> token) {
            // Must come before At, since a long row or a large origin can run past the side.
            if (!InsideBoard(x, y, side)) throw std::out_of_range("text board outside the board");
            state.At(x, y) = ParseToken(token);
            // A "." token is written too but not counted.
            if (state.At(x, y).Owner != NoOwner) ++state.DiceCount;
            ++x;
        }
        ++y;
    }
}

// Separators go before every cell or row but the first, leaving none trailing. The block is not
// bounds-checked here.
std::string BoardBlockToText(const GameState& state, int originX, int originY, int width,
                             int height) {
    std::string text;
    for (int y = originY; y < originY + height; ++y) {
        if (y != originY) text += '\n';
        for (int x = originX; x < originX + width; ++x) {
            if (x != originX) text += ' ';
            text += TokenOf(state.At(x, y));
        }
    }
    return text;
}

std::string BoardToText(const GameState& state, int side) {
    return BoardBlockToText(state, 0, 0, side, side);
}

}  // namespace morva::testing
