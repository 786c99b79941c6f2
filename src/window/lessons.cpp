// lessons.cpp: the eight lessons, their positions read from text, and the goal's test.
#include "window/lessons.h"

#include <sstream>
#include <string>

#include "engine/game_text.h"

namespace morva {
namespace {

using enum DieTurn;

// clang-format off
const Lesson LessonTable[] = {
    {MORVA_TEXT("Lesson", "はさんで返す"),
     MORVA_TEXT("Lesson",
                "相手の赤いサイコロの列を、縦か横に白いサイコロではさむと、\n"
                "赤いサイコロが白に変わります。\n"
                "はさむ両端のサイコロは、上の目が同じでなければなりません。\n\n"
                "上の目が 3 の次のサイコロを置いて、\n"
                "赤いサイコロ 2 個をはさんで返しましょう。"),
     MORVA_TEXT("Lesson",
                "赤いサイコロ 2 個は返っていません。\n"
                "左の白い 3 と置くサイコロとで、\n"
                "赤い 2 個を横にはさめる場所があります。"),
     MORVA_TEXT("Lesson", "上の目が同じ 3 どうしで、赤いサイコロ 2 個をはさんで返しました。"),
     0, 0, 0,
     {"", "", ". . . . . . . . W3", ". . . . . . . . R2", "", ". . . W3 R1 R6"},
     3, DirUp,
     {{{4, 5}}, {{5, 5}}},
     {{}, {6, 5}},
     {{}, {8, 4}}},
    {MORVA_TEXT("Lesson", "次のサイコロを転がす"),
     MORVA_TEXT("Lesson",
                "＜次のサイコロ＞の上下左右の面をクリックすると、\n"
                "その面が上に来るようにサイコロが転がります。\n"
                "左右のボタンは、上の目はそのままで向きを回します。\n\n"
                "上の目を 4 にしてから、赤いサイコロ 2 個を返しましょう。"),
     MORVA_TEXT("Lesson",
                "上の目が 4 ではないので、何も返せませんでした。\n"
                "先に＜次のサイコロ＞の 4 の面をクリックして上に出し、\n"
                "それから置きましょう。"),
     MORVA_TEXT("Lesson", "上の目を 4 にして、白い 4 どうしで赤いサイコロ 2 個をはさみました。"),
     0, 0, 2,
     {"", "", "", "", "", ". . . W4 R2 R5"},
     1, DirUp,
     {{{4, 5}}, {{5, 5}}},
     {{TipEast}, {6, 5}},
     {{}, {6, 5}}},
    {MORVA_TEXT("Lesson", "返したサイコロは転がる"),
     MORVA_TEXT("Lesson",
                "このルールでは、返したサイコロは上の面の矢印の向きへ 1 回転がり、\n"
                "矢印と反対側の面が上に来ます。\n"
                "盤のサイコロを押したままにすると、＜チェック＞に 6 つの面が出ます。\n\n"
                "転がったあと上の目が 6 になるように、赤いサイコロを 1 個返しましょう。"),
     MORVA_TEXT("Lesson",
                "返したサイコロの上の目は 6 になりませんでした。\n"
                "矢印の向きへ転がると、矢印と反対側の面が上に来ます。\n"
                "矢印が上を向いた赤いサイコロなら、下側の面の 6 が上に来ます。"),
     MORVA_TEXT("Lesson", "矢印の向きへ転がって、6 が上に来ました。"),
     0, 1, 0,
     {"", "", "", "", "", ". . W2 R3v . . . W2 R3"},
     2, DirUp,
     {{{8, 5}, 6}},
     {{}, {9, 5}},
     {{}, {4, 5}}},
    {MORVA_TEXT("Lesson", "連鎖"),
     MORVA_TEXT("Lesson",
                "このルールでは、返したサイコロも、はさまれた列と直角の向きに\n"
                "もう一度はさみます。これを連鎖といい、1 段だけ起きます。\n\n"
                "上の目が 3 の次のサイコロで赤いサイコロを返し、\n"
                "連鎖でもう 1 個返しましょう。"),
     MORVA_TEXT("Lesson",
                "連鎖は起きませんでした。\n"
                "返したサイコロの上の目と同じ目の白いサイコロが、\n"
                "直角の向きの先にあるときだけ連鎖します。\n"
                "上に白い 2 がある赤い 2 を返しましょう。"),
     MORVA_TEXT("Lesson", "返した 2 が、上の白い 2 と赤いサイコロをはさんで連鎖しました。"),
     1, 0, 0,
     {"", "", "", ". . . . W2", ". . . . R5", ". . . W3 R2", "", ". . . . . . . . R4",
      ". . . . . . . . W3"},
     3, DirUp,
     {{{4, 5}}, {{4, 4}}},
     {{}, {5, 5}},
     {{}, {8, 6}}},
    {MORVA_TEXT("Lesson", "返せるときは返す"),
     MORVA_TEXT("Lesson",
                "返せる場所があるときは、何も返さない場所には置けません。\n"
                "調べるのは、次のサイコロの今の上の目だけです。\n\n"
                "赤いサイコロを返せる場所に置きましょう。"),
     MORVA_TEXT("Lesson", "赤いサイコロを返せる場所に置きましょう。"),
     MORVA_TEXT("Lesson", "返せる場所があるときは、必ずどこかで返します。"),
     0, 0, 0,
     {"", "", "", "", "", ". . . W2 R4", ". . . . R3"},
     2, DirUp,
     {{{4, 5}}},
     {{}, {5, 5}},
     {{}, {5, 7}}},
    {MORVA_TEXT("Lesson", "離れた場所には置けない"),
     MORVA_TEXT("Lesson",
                "サイコロは、盤の上のどれかのサイコロに接する場所にしか置けません。\n"
                "縦と横のほか、ななめに接していても置けます。\n\n"
                "ほかのサイコロに接する場所に置きましょう。"),
     MORVA_TEXT("Lesson", "ほかのサイコロに接する場所に置きましょう。"),
     MORVA_TEXT("Lesson", "置いたサイコロは、ほかのサイコロに接しています。"),
     0, 0, 0,
     {"", "", "", "", "", ". . . . . R3 W4", ". . . . . . R2"},
     1, DirUp,
     {},
     {{}, {4, 4}},
     {{}, {10, 1}}},
    {MORVA_TEXT("Lesson", "最初のサイコロ"),
     MORVA_TEXT("Lesson",
                "何もない盤に最初のサイコロを置くときは、4 つの角には置けません。\n"
                "角のほかなら、どこにでも置けます。\n\n"
                "最初のサイコロを置きましょう。"),
     MORVA_TEXT("Lesson", "角のほかの場所に置きましょう。"),
     MORVA_TEXT("Lesson", "2 個目からは、角にも置けます。"),
     0, 0, 0,
     {},
     1, DirUp,
     {},
     {{}, {5, 5}},
     {{}, {0, 0}}},
    {MORVA_TEXT("Lesson", "角を取る"),
     MORVA_TEXT("Lesson",
                "角のサイコロは、縦にも横にもはさめないので、\n"
                "一度置けば、もう返されることはありません。\n\n"
                "左上の角に置きましょう。"),
     MORVA_TEXT("Lesson",
                "そこは角ではありません。\n"
                "角のほかのサイコロは、いつか相手にはさまれるかもしれません。\n"
                "左上の角に置きましょう。"),
     MORVA_TEXT("Lesson", "この角のサイコロは、最後まであなたのものです。"),
     0, 0, 0,
     {". R2", "R5 R4", ". . W3"},
     1, DirUp,
     {{{0, 0}}},
     {{}, {0, 0}},
     {{}, {2, 1}}},
};
// clang-format on

constexpr char ArrowOf[4] = {'^', '<', 'v', '>'};

// A die as the rows write it, its faces from the first orientation row with its top value.
Die DieShowing(int owner, int pips, int dir) {
    // Only the owner, the six values and the top face's direction are set here; the other faces
    // keep the direction a new Die starts with. R3 and R3v therefore carry the same values on the
    // same faces and differ only in the top arrow.
    Die die;
    die.Owner = owner;
    // The table holds four rows for a top value, so 3 pips start at row 4 * (3 - 1) = 8. `pips`
    // must be 1 to 6, as nothing here checks it: 0 would ask for row -4.
    for (int face = 0; face < FaceCount; ++face)
        die.Value[face] = OrientationTable[4 * (pips - 1)][face];
    die.Dir[FaceTop] = dir;
    return die;
}

// An arrow's index in ArrowOf is its direction number, so 'v' gives 2. Other characters count as
// up, the same as no arrow.
int DirOfArrow(char arrow) {
    for (int dir = 0; dir < 4; ++dir) {
        if (ArrowOf[dir] == arrow) return dir;
    }
    return DirUp;
}

// "R3v" becomes DieShowing(Red, 3, 2). A first letter other than W means Red, and the second
// character must be a digit from 1 to 6.
Die DieOfToken(const std::string& token) {
    // The "." of an empty cell ends here, as a die without an owner, which LessonPosition does not
    // count.
    if (token.size() < 2) return Die{};
    const int dir = token.size() > 2 ? DirOfArrow(token[2]) : DirUp;
    return DieShowing(token[0] == 'W' ? White : Red, token[1] - '0', dir);
}

}  // namespace

// The table lives as long as the program, so a reference to one of its lessons stays good. Callers
// index it from 0; LessonCaption adds 1 for the player.
std::span<const Lesson> Lessons() { return LessonTable; }

// Cells the rows don't mention stay empty, so a lesson without rows gives a bare board.
GameState LessonPosition(const Lesson& lesson) {
    GameState state;
    state.HumanColour = White;
    state.ComputerColour = Red;
    state.ComputerFirst = 0;
    int y = 0;
    // Column and row come from a token's place alone: a "." is needed to hold a column and "" to
    // hold a row. In the first lesson the two empty strings put W3 at (8, 2).
    for (const char* row : lesson.Rows) {
        std::istringstream tokens(row);
        std::string token;
        for (int x = 0; tokens >> token; ++x) {
            state.At(x, y) = DieOfToken(token);
            // The count must match the dice on the board, since LessonPositionSettled takes a
            // changed DiceCount as the sign that a die was placed. The first lesson starts with 5.
            if (state.At(x, y).Owner != NoOwner) ++state.DiceCount;
        }
        ++y;
    }
    state.NextDie = DieShowing(White, lesson.NextPips, lesson.NextDir);
    return state;
}

// LessonPlay::Start calls this after keeping the player's settings and before PutOnBoard, which
// copies the changed settings into the game it resumes.
void ApplyLessonRules(const Lesson& lesson, GameSettings& settings) {
    settings.PanelSize = LessonBoardSide;
    settings.AutoTurn = lesson.AutoTurn;
    settings.SetDiceTurn = lesson.SetDiceTurn;
    // The next-dice panel reads this: 0 leaves the die fixed, any other value gives the spin
    // buttons, and 2 also lets a side face be clicked. The second lesson needs the 2, as its
    // answer tips the die.
    settings.NextDiceTurn = lesson.NextDiceTurn;
    settings.StartType = 1;
    settings.UserColor = 0;
    settings.GameStart = 0;
    settings.WaitTime = 0;
}

// Returns a turned copy, made with the same SpinDie and RollDie the panel's presses use.
Die TurnedDie(const Die& die, DieTurn turn) {
    switch (turn) {
        case SpinLeft:
            return SpinDie(die, SpinCounterClockwise);
        case SpinRight:
            return SpinDie(die, SpinClockwise);
        // A tip is named for the side face that comes up, a roll for the way the die goes over, so
        // the two are opposites: the north face comes up when the die rolls south.
        case TipNorth:
            return RollDie(die, RollSouth);
        case TipWest:
            return RollDie(die, RollEast);
        case TipSouth:
            return RollDie(die, RollNorth);
        case TipEast:
            return RollDie(die, RollWest);
    }
    // Reached only by a value that is none of the enumerators; the die comes back unturned.
    return die;
}

// An empty goal is reached at once, so the caller must first know that a die was placed.
// LessonPositionSettled does that by its DiceCount test.
bool GoalReached(const Lesson& lesson, const GameState& after) {
    for (const OwnedCell& owned : lesson.Goal) {
        const Die& die = after.At(owned.At.X, owned.At.Y);
        // In the third lesson the wrong move at (4, 5) fails here, because the die at (8, 5) is
        // still Red.
        if (die.Owner != after.HumanColour) return false;
        // Top() counts from 0 and Pips from 1, so a goal of 6 needs Top() to be 5. Pips 0 asks for
        // the owner alone.
        if (owned.Pips != 0 && die.Top() + 1 != owned.Pips) return false;
    }
    return true;
}

}  // namespace morva
