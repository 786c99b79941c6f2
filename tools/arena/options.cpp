// options.cpp: parsing morva-arena's command line, and its help text.
#include "arena/options.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "arena/human_side.h"
#include "settings/settings_keys.h"

namespace morva {
namespace {

// The rules the options set; each takes the values that its rule admits.
struct SettingOption {
    // Compared whole with the word on the command line, dashes included, and printed as it stands
    // in the error for a refused value.
    std::string_view Name;
    const RuleSetting& Rule;
};

// One row is all the parser needs for a setting: SettingNamed finds it by name and ParseSetting
// checks and stores through its rule. The help text is written separately and has to be extended
// by hand.
constexpr SettingOption SettingOptions[] = {
    {"--size", RuleOf(&GameSettings::PanelSize)},
    {"--level", RuleOf(&GameSettings::ComputerLevel)},
    {"--auto-turn", RuleOf(&GameSettings::AutoTurn)},
    {"--set-dice-turn", RuleOf(&GameSettings::SetDiceTurn)},
    {"--next-dice-turn", RuleOf(&GameSettings::NextDiceTurn)},
    {"--start-type", RuleOf(&GameSettings::StartType)},
    {"--user-color", RuleOf(&GameSettings::UserColor)},
    {"--game-start", RuleOf(&GameSettings::GameStart)},
};
// An option's error names its rule's choices, so every such rule has some.
static_assert(std::ranges::none_of(SettingOptions, [](const SettingOption& option) {
    // Without choices ChoicesInWords would return nothing, and the error would read "must be , not
    // '5'".
    return option.Rule.Choices.empty();
}));

// --human-level names the computer's levels and the human side's own players after them.
constexpr std::span<const int32_t> Levels = RuleOf(&GameSettings::ComputerLevel).Choices;
// The value of --human-level is checked as one unbroken range. A gap after the last computer level
// would let through a number that names no player, so the build stops instead.
static_assert(Levels.back() + 1 == LookAheadLevel);

// The help text repeats this bound for --games, and MaxClock for --clock, as plain digits; a
// change here needs the same change there.
constexpr int64_t MaxGames = 2147483647;
// The generator takes a 32-bit seed.
constexpr int64_t MaxClock = 4294967295;

// The whole text as a decimal number, or false.
bool ParseWhole(std::string_view text, int64_t& value) {
    const char* end = text.data() + text.size();
    // from_chars takes a leading minus but no plus sign and no leading space, and it reads only up
    // to `end`, so the text needs no terminating null. Empty text fails with an error status.
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    // Both tests are needed. "12x" gives 12 with a good status but stops at the x; twenty nines
    // are read to the end, yet the status says that they do not fit 64 bits.
    return status == std::errc() && stop == end;
}

// Both bounds are included. `value` may be written even when the answer is false: "0" for --games
// is stored first and refused afterwards, so a caller must not use the value after a failure.
bool ParseRange(std::string_view name, std::string_view text, int64_t low, int64_t high,
                int64_t& value, std::string& error) {
    // The parse has to come first: the comparisons mean something only once it has succeeded, and
    // && skips them otherwise.
    if (ParseWhole(text, value) && value >= low && value <= high) return true;
    error = std::string(name) + " must be a whole number from " + std::to_string(low) + " to " +
            std::to_string(high) + ", not '" + std::string(text) + "'";
    return false;
}

// "12, 16 or 20".
std::string ChoicesInWords(std::span<const int32_t> choices) {
    std::string words;
    for (size_t i = 0; i < choices.size(); ++i) {
        // The separator goes in front of each choice but the first, and the last one gets the
        // "or". For 12, 16 and 20, i = 1 adds ", " and i = 2 adds " or "; two choices give "0 or
        // 1", and a single one stands alone.
        if (i > 0) words += i + 1 == choices.size() ? " or " : ", ";
        words += std::to_string(choices[i]);
    }
    return words;
}

// The number stays in a local until the rule admits it, so a refused value leaves `settings` as it
// was, unlike ParseRange, which may already have written to its caller's variable.
bool ParseSetting(const SettingOption& setting, std::string_view text, GameSettings& settings,
                  std::string& error) {
    int64_t value = 0;
    if (!ParseWhole(text, value) || !setting.Rule.Admits(value)) {
        error = std::string(setting.Name) + " must be " + ChoicesInWords(setting.Rule.Choices) +
                ", not '" + std::string(text) + "'";
        return false;
    }
    // Rule.Field is a pointer to a member of GameSettings, so this one line stores the value for
    // whichever row of the table was matched. The narrowing comes only after Admits has accepted
    // the value.
    settings.*setting.Rule.Field = static_cast<int32_t>(value);
    return true;
}

// Null means that the word is no setting, not that it is wrong: it may still be a run option. The
// pointer leads into the constant table and stays valid for the whole run.
const SettingOption* SettingNamed(std::string_view name) {
    for (const SettingOption& setting : SettingOptions) {
        if (setting.Name == name) return &setting;
    }
    return nullptr;
}

// An option that takes a value, other than a setting: its value goes into `options`.
bool ParseRunOption(std::string_view name, std::string_view text, ArenaOptions& options,
                    std::string& error) {
    // Needed for the options kept as int: ParseRange writes through an int64_t reference, which
    // cannot bind to them. Games and Clock are passed to it directly.
    int64_t value = 0;
    if (name == "--games") return ParseRange(name, text, 1, MaxGames, options.Games, error);
    if (name == "--clock") return ParseRange(name, text, 0, MaxClock, options.Clock, error);
    if (name == "--jobs") {
        if (!ParseRange(name, text, 1, MaxJobs, value, error)) return false;
        // The range test above comes before the narrowing, so the cast only ever sees a number
        // from 1 to MaxJobs.
        options.Jobs = static_cast<int>(value);
        return true;
    }
    if (name == "--record") {
        // A quoted empty word on the command line arrives here as a real argument, so the check
        // for a missing value does not catch it. The file is not opened here; only its name is
        // kept.
        if (text.empty()) {
            error = "--record needs a file";
            return false;
        }
        options.Record = std::string(text);
        return true;
    }
    if (name == "--human-level") {
        // One range covers the computer's levels and, directly above them, the human side's own
        // players; the static_assert on Levels keeps the two adjoining.
        if (!ParseRange(name, text, Levels.front(), HighestHumanLevel, value, error)) return false;
        options.HumanLevel = static_cast<int>(value);
        return true;
    }
    if (name == "--grade" || name == "--human-grade") {
        // Both grades share the same bounds; the name only decides, below, which of the two fields
        // receives the number.
        if (!ParseRange(name, text, LowestGrade, HighestGrade, value, error)) return false;
        (name == "--grade" ? options.Grade : options.HumanGrade) = static_cast<int>(value);
        return true;
    }
    // --seats
    if (text != "fixed" && text != "alternate") {
        error = std::string(name) + " must be fixed or alternate, not '" + std::string(text) + "'";
        return false;
    }
    // Only the two accepted words get this far, so one comparison settles it. "fixed" writes false
    // rather than leaving the field alone, which lets a later --seats fixed undo an earlier
    // --seats alternate.
    options.AlternateSeats = text == "alternate";
    return true;
}

// An option without a value.
bool* FlagNamed(std::string_view name, ArenaOptions& options) {
    // The result points into `options`, so the caller sets the flag through it; null means that
    // the word is not a flag.
    if (name == "--moves") return &options.Moves;
    if (name == "--summary") return &options.Summary;
    if (name == "--check") return &options.Check;
    // This only sets a flag and parsing goes on, so a bad option after --help still ends the run
    // with an error instead of the help text.
    if (name == "--help") return &options.Help;
    return nullptr;
}

// Has to list exactly the names that ParseRunOption handles. A name missing here is reported as
// unknown, and one listed here without a branch there would be treated as --seats, which is
// reached by elimination.
bool IsRunOption(std::string_view name) {
    return name == "--games" || name == "--clock" || name == "--jobs" || name == "--human-level" ||
           name == "--grade" || name == "--human-grade" || name == "--seats" || name == "--record";
}

}  // namespace

// Walks the words from left to right, taking one for a flag and two for any other option. For
// "--size 16 --moves", i = 1 is a setting that uses up word 2, and the loop goes on at word 3. The
// first error ends the walk with `error` filled and the options before it already stored, so after
// false the caller should drop `options`. A repeated option simply overwrites its earlier value.
bool ParseArenaOptions(int argc, const char* const* argv, ArenaOptions& options,
                       std::string& error) {
    // Word 0 is the program's name. Without further words the loop does not run and `options`
    // keeps what the caller put there.
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        // Flags are looked up first because they take no value: the word after one is read as the
        // next option.
        if (bool* flag = FlagNamed(name, options)) {
            *flag = true;
            continue;
        }
        const SettingOption* setting = SettingNamed(name);
        // Tested before the missing value, so an unknown word at the end of the line is reported
        // as unknown rather than as lacking a value.
        if (!setting && !IsRunOption(name)) {
            error = "unknown option '" + std::string(name) + "'";
            return false;
        }
        // Must precede the read below: argv[argc] is a null pointer, and a string_view cannot be
        // built from one.
        if (i + 1 == argc) {
            error = std::string(name) + " needs a value";
            return false;
        }
        // The increment uses up the next word whatever it looks like: "--record --moves" names a
        // file called --moves, while "--size --moves" is refused because --moves is no number.
        const std::string_view text = argv[++i];
        const bool parsed = setting ? ParseSetting(*setting, text, options.Settings, error)
                                    : ParseRunOption(name, text, options, error);
        // Whichever parser refused the value has already written `error`.
        if (!parsed) return false;
    }
    // Each option has been checked alone, not against the others: --human-grade is accepted
    // without --human-level 3, for example.
    return true;
}

// The view refers to a string literal, so it stays valid for the whole run.
std::string_view ArenaHelpText() {
    // A raw string is printed just as it stands here, line breaks and indentation included. Its
    // numbers are typed by hand: the 6 moves, 6 games and 4 for a corner of level 5 repeat
    // constants in monte_carlo_player.cpp, and the three replies of level 4 one in
    // look_ahead_player.cpp. No check ties them together, so a changed constant, range or default
    // has to be changed here too.
    return R"(usage: morva-arena [option]...

Plays whole games without a window, through the game's own turn controller, engine and
computer player, and prints a move log on standard output. The same options always print
the same log: it is the game's fingerprint. Each option's value is the word after it
(--size 16); of an option given twice, the last counts. With --help nothing is played.

The game's settings, numbered as in MORVA.INI:
  --size 12|16|20          cells a side (default 12)
  --level 0..3             the computer's level: 0 weak, 1 normal, 2 strong, 3 the
                           searching expert (default 1)
  --grade 1..5             the expert's grade, 1 the gentlest, 5 the full search
                           (default 5)
  --auto-turn 0|1          1: every captured die captures once more, a chain (default 1)
  --set-dice-turn 0|1      1: every captured die rolls a quarter turn (default 1)
  --next-dice-turn 0|1|2   how the human may turn its next die before placing it: 0 not
                           at all, 1 spins only, 2 spins and tips (default 1)
  --start-type 0|1         0 four dice in the centre, 1 an empty board (default 0)
  --user-color 0|1         the human's colour: 0 white, 1 red (default 0)
  --game-start 0|1|2       who opens: 0 the human, 1 the computer, 2 at random (default 2)

Who plays the human's side:
  --human-level 0..5       a computer level, numbered as --level, plays the human's side,
                           or 4 the look-ahead, or 5 the Monte Carlo player (default none:
                           the human presses the first cell, rows from the top and
                           columns from the left, that its rules accept, and never turns
                           its die)
  --human-grade 1..5       the grade of the hint's search at --human-level 3 (default 5)
  A level on the human's side plays only what a human may: a cell that the human's rules
  accept (corner, contact, must capture), its die turned only as --next-dice-turn allows.
  Levels 0 to 2 make the computer's own choice on the board with the colours swapped. A
  human cannot know the computer's next die; they assume the top value that would capture
  the most anywhere on the board, the lowest of equal ones (the strong computer picks its
  top value among all six). Level 2 turns its die to the top value it picks only with
  --next-dice-turn 2, by the fewest turns; otherwise it weighs its die's own top value
  alone. Should the rules refuse the cell of one of these levels, it takes the first
  accepted cell. Level 3 is the hint's search, at --human-grade. Level 4 meets each
  accepted move with the computer's three replies that would take the most, any top
  value, and plays the move whose worst reply leaves the best board: dice, corners, dice
  left open to capture and room beside each side's dice. Level 5 plays the 6 accepted
  moves that take the most at once (a corner counts 4 more) on to the end 6 times each,
  both sides greedy, and plays the best mean margin. The human's side draws only from a
  generator of its own, seeded at each game from the game's seed, so the game's dice do
  not depend on who plays it.

Seats and the run:
  --seats fixed|alternate  alternate: odd games as the options say, even games with the
                           colours and the first mover swapped; after a random opener the
                           side that did not open the game before opens (default fixed)
  --games 1..2147483647    games in the run (default 1)
  --clock 0..4294967295    the clock's seconds when game 1 is set up; game g is seeded
                           with clock + g - 1 (default 0)
  --jobs 1..256            threads that play games at once; any number prints the same
                           log (default 1)
  --moves                  a line for every placement
  --record FILE            writes every game's record to FILE, as the game keeps its
                           history: the file is begun afresh, each game appended in
                           order as it ends
  --summary                a last line with the computer's results
  --check                  checks the invariants below at the start of every game, around
                           each of its placements and at its end, and reports on them
                           after the log; the log stays the same
  --help                   this text

The invariants of --check:
  Every board: each die of White or Red, its faces one to six pips with opposite faces
  adding up to seven and its arrows one of four; an empty cell and every cell outside
  the board hold nothing; the dice count is the number of dice; one colour a side.
  A game's start: four fresh dice in the centre (red on the diagonal from the top left)
  or none as --start-type says; with fixed seats, the colours and the opener of the
  options; the human's die fresh (a row of the orientation table).
  Between placements nothing on the board changes, not even by the computer's search.
  Each placement: by the side whose turn it is (the opener on the odd plies, no side
  ever passes), of the die offered, on the empty cell offered inside the board; the dice
  count one more, the opening dice and the plies; the computer's die its chosen one,
  fresh, on its chosen cell, the human's next die untouched; the human's die turned only
  as --next-dice-turn allows (not at all with 0, by spins alone with 1), not the game's
  first die in a corner, touching a die, capturing unless no other empty cell would, and
  a fresh die dealt after it.
  Each placement's captures, against the board before it: the runs of opponent dice that
  the placed die closes on its row and column turn, and no other die of those lines;
  every other turned die lies on a chain from one of them, across the line, that only
  dice now the mover's lead to, closed by a die with that one's top value (none without
  --auto-turn); a turned die became the mover's and rolled a quarter turn toward its top
  arrow, or kept its faces without --set-dice-turn; every other die keeps every face, no
  die appears or vanishes; the count of turned dice is the one reported.
  A game's end: a full board after the plies it needs; the verdict the board's count;
  the records one game more, by the verdict; the high-score tables in order, a won game
  filed when it ranks, the others unchanged.
The report, after the log's last line, one line each:
  check <games> <placements> <violations>
      the games checked, their placements and the violations found, then
  violation <game> <seed> <moment> <what>...
      each of the first 10 violations: the game, the clock reading it was seeded with,
      start, the ply or end, and what is wrong, in words

The log, one line each, words separated by single spaces, games numbered from 1:
  <game> <ply> <H|C> <x> <y> <values> <dirs> <turned>
      with --moves, each placement, plies numbered from 1 in each game: the human's
      side (H) or the computer's (C) on cell (x, y), the column from the left and the
      row from the top, each from 0; the placed die's face values (0..5 for one to six
      pips) and arrow directions (0 up, 1 left, 2 down, 3 right), six digits each,
      faces top, north, west, south, east, bottom; how many dice its captures turned,
      chains included
  <game> end <human> <computer> <win|lose|draw>
      each game's end, after its placements: each side's dice and the verdict, as the
      human sees it
  records <games> <won> <lost> <drawn>
      after the run, the records of the whole run as the game keeps them (the
      human's), then
  score <table> <rank> <human> <computer>
      each high score filed, best first, ranks 1 to 10: the human's dice and the
      computer's; tables 1, 2 and 3 for 12, 16 and 20 cells a side
  match <W> <L> <D> margin <M>
      with --summary, last: the games the computer's side won, lost and drew, and its
      mean final margin in dice, the computer's minus the human's, to three decimals

Exit status: 0; 1 when a game could not be played to its end or --check found a
violation; 2 for a bad option, when nothing is played. Each error is one line on standard
error.
)";
}

}  // namespace morva
