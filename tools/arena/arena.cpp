// arena.cpp: the arena's game loop on the real engine and computer player, and the move
// log.
#include "arena/arena.h"

#include <cerrno>
#include <cstring>

#include "arena/invariants.h"
#include "arena/match_tally.h"
#include "arena/parallel_run.h"
#include "engine/placement_rules.h"
#include "history/record_text.h"
#include "platform/file_append.h"
#include "platform/file_replace.h"

namespace morva {
namespace {

// Plays whole games without a window by standing in for the one the turn controller talks to, and
// logs them. PlayGame alternates between running down the controller's timers, which carries
// placements and the computer's turn forward, and pressing the human's cell. The controller
// answers through callbacks that count placements, keep the ended game's result and pass reports
// to an observer. It sets up the next game while the last one is ending, so GameEnded must leave
// the clock and seat ready for it. RunArena strings the games together and writes the results.
const char* OutcomeWord(Outcome outcome) {
    switch (outcome) {
        case Outcome::Win:
            return "win";
        case Outcome::Lose:
            return "lose";
        case Outcome::Draw:
            break;
    }
    return "draw";
}

}  // namespace

// The controller is built from the settings, generator and clock, which the class declares before
// it so that they are constructed first; keep that order.
Arena::Arena(const ArenaOptions& options, ArenaObserver& observer)
    : Options(options),
      Observer(observer),
      TheSettings(options.Settings),
      TheClock(options.Clock),
      Controller(TheSettings, TheRandom, TheClock, *this) {
    Controller.SetObserver(this);
    // Games without a window need no worker: the searching level plays at once, and the
    // same options give the same log.
    Controller.SetSearchMode(SearchMode::Inline);
    Controller.SetExpertGrade(options.Grade);
    if (options.HumanLevel) Human.emplace(*options.HumanLevel, options.HumanGrade);
    // Game 1 follows no other, so 0 stands where GameEnded passes who opened the game before.
    TakeSeat(SeatOfGame(options, 1, 0));
}

// Leaves the state that finishing the previous game would. For game 5, Game becomes 4, which
// PlayGame raises to 5, and the clock reads 4 seconds past its start, as GameEnded sets it after
// game 4. Clearing SetUp makes PlayGame ask for a new game instead of using one already set up.
void Arena::StartFrom(int64_t game, uint32_t generator, const Seat& seat) {
    Game = game - 1;
    TheRandom.Seed(generator);
    TheClock.Seconds = Options.Clock + Game;
    TakeSeat(seat);
    SetUp = false;
}

// Only these two settings change between games; the rest, the running records among them, carry
// over.
void Arena::TakeSeat(const Seat& seat) {
    TheSettings.UserColor = seat.UserColor;
    TheSettings.GameStart = seat.GameStart;
}

bool Arena::PlayGame() {
    ++Game;
    Ply = 0;
    GameOver = false;
    // Every later game is set up by the controller as soon as the one before has ended.
    if (!SetUp) Controller.NewGame();
    SetUp = true;
    Observer.GameStarted(State(), Game);
    // The number depends only on the options and the game's place in the run, so a game reached
    // through StartFrom gets the same one as in an unbroken run.
    if (Human) Human->StartGame(static_cast<uint32_t>(Options.Clock + Game - 1));
    for (;;) {
        // Timers come first because the computer may open. The game can end during the ticks or
        // during the presses, hence a check after each.
        RunTimers();
        if (GameOver) return true;
        if (!HumanMove()) return false;
        if (GameOver) return true;
    }
}

// Tells success by Ply, which AfterPlacement raises during the presses. With no target nothing is
// pressed, Ply stays as it was, and the move counts as refused. The error names the placement that
// failed: after 7 placements it says ply 8.
bool Arena::HumanMove() {
    const int before = Ply;
    std::optional<Cell> target;
    if (!Human) {
        target = FirstAcceptedCell(State(), TheSettings);
    } else if (const std::optional<HumanSideMove> move = Human->Choose(State(), TheSettings)) {
        // The die must be turned before the press, which places it as it then lies.
        Controller.TurnNextDie(move->Placed);
        target = move->Target;
    }
    if (target) {
        Controller.PreTranslateMessage({MessageKind::LeftButtonDown, target->X, target->Y, 0});
        Controller.PreTranslateMessage({MessageKind::LeftButtonUp, target->X, target->Y, 0});
    }
    if (Ply != before) return true;
    const std::string who =
        Human ? "level " + std::to_string(*Options.HumanLevel) + " on the human's side"
              : "the human policy";
    ErrorText = "game " + std::to_string(Game) + " ply " + std::to_string(Ply + 1) +
                ": the rules refused the cell of " + who;
    return false;
}

void Arena::RunTimers() {
    // A game that ends here may have set up the next with the computer's turn pending;
    // that turn belongs to the next game.
    // The highest id ticks first: a placement's steps before the turn that follows them,
    // the blinking before the wait.
    while (!GameOver && !RunningTimers.empty()) {
        // The set is read afresh for every tick, since a tick may start or stop timers and so
        // change it; no iterator may be kept across the call. The loop relies on the controller to
        // stop its timers.
        Controller.PreTranslateMessage({MessageKind::Timer, 0, 0, *RunningTimers.rbegin()});
    }
}

std::optional<Cell> Arena::CellAtPoint(int mx, int my) const {
    if (!InsideBoard(mx, my, TheSettings.PanelSize)) return std::nullopt;
    return Cell{mx, my};
}

void Arena::BeforePlacement(const GameState& state, Side side, Cell target) {
    Observer.BeforePlacement(state, side, target);
}

void Arena::AfterPlacement(const GameState& state, const PlacementReport& report) {
    // Counted before the report, so a game's first placement is ply 1. Both sides' placements
    // count.
    ++Ply;
    Observer.AfterPlacement(state, {report, Game, Ply});
}

// Has to come before GameEnded, which moves the text into the game's result. A level playing the
// human's side is entered as a player that is not human, with its level.
void Arena::GameRecorded(const GameRecord& record) {
    if (!Options.Record) return;
    GameRecord played = record;
    played.Mode = "arena";
    if (Options.HumanLevel) played.Sides[played.PlayerColour] = {false, *Options.HumanLevel};
    RecordText = FormatRecord(played);
}

void Arena::GameEnded(const Verdict& verdict) {
    GameOver = true;
    // The generator and the opener are taken now, before the next game's setup can change them.
    Ended = {verdict, TheRandom.CurrentState(), State().ComputerFirst, std::move(RecordText)};
    // A moved-from string has no certain content; clearing it keeps this record out of the next
    // game's result.
    RecordText.clear();
    // The observer is told before TakeSeat, so the settings it gets still hold the seat of the
    // game that ended.
    Observer.GameEnded(Game, verdict, TheSettings);
    // The controller sets up the next game at once; its clock reads one second later.
    TheClock.Seconds = Options.Clock + Game;
    TakeSeat(SeatOfGame(Options, Game + 1, Ended.ComputerFirst));
}

void ObserverPair::GameStarted(const GameState& state, int64_t game) {
    First.GameStarted(state, game);
    Second.GameStarted(state, game);
}

void ObserverPair::BeforePlacement(const GameState& state, Side side, Cell target) {
    First.BeforePlacement(state, side, target);
    Second.BeforePlacement(state, side, target);
}

void ObserverPair::AfterPlacement(const GameState& state, const PlacementRecord& record) {
    First.AfterPlacement(state, record);
    Second.AfterPlacement(state, record);
}

void ObserverPair::GameEnded(int64_t game, const Verdict& verdict, const GameSettings& settings) {
    First.GameEnded(game, verdict, settings);
    Second.GameEnded(game, verdict, settings);
}

void MoveLog::AfterPlacement(const GameState&, const PlacementRecord& record) {
    if (!Moves) return;
    // The extra zeroed element ends the string. Each face takes one character, and values are
    // logged as stored, from 0, so a face of 6 is written as 5.
    char values[FaceCount + 1] = {};
    char dirs[FaceCount + 1] = {};
    for (int face = 0; face < FaceCount; ++face) {
        values[face] = static_cast<char>('0' + record.Placed.Value[face]);
        dirs[face] = static_cast<char>('0' + record.Placed.Dir[face]);
    }
    Out << record.Game << ' ' << record.Ply << ' ' << (record.Mover == Side::Human ? 'H' : 'C')
        << ' ' << record.Target.X << ' ' << record.Target.Y << ' ' << values << ' ' << dirs << ' '
        << record.Turned << '\n';
}

void MoveLog::GameEnded(int64_t game, const Verdict& verdict, const GameSettings&) {
    Out << game << " end " << verdict.Human << ' ' << verdict.Computer << ' '
        << OutcomeWord(verdict.Result) << '\n';
}

void WriteRecords(std::ostream& out, const GameSettings& settings) {
    out << "records " << settings.Versus << ' ' << settings.Win << ' ' << settings.Lose << ' '
        << settings.Even << '\n';
    for (int table = 0; table < ScoreTableCount; ++table) {
        for (int entry = 0; entry < ScoreTableSize; ++entry) {
            const HighScoreEntry& score = settings.Score[table][entry];
            // A human count of 0 marks an empty entry. Skipping it leaves the later entries their
            // own numbers.
            if (score.Human == 0) continue;
            out << "score " << table + 1 << ' ' << entry + 1 << ' ' << score.Human << ' '
                << score.Computer << '\n';
        }
    }
}

int FinishCheck(const ArenaOptions& options, const CheckTally& tally, std::ostream& out,
                std::ostream& err) {
    if (!options.Check) return 0;
    WriteCheckReport(out, tally);
    // Flushed so that the report is out before the message on `err`, should both go to the same
    // place.
    out.flush();
    if (tally.Violations == 0) return 0;
    err << "morva-arena: " << tally.Violations << " violation" << (tally.Violations == 1 ? "" : "s")
        << " of the invariants in " << tally.Games << " games\n";
    return 1;
}

bool BeginRecordFile(const ArenaOptions& options, std::ostream& err) {
    // Without a record file there is nothing to do, which counts as success. Replacing the file
    // with empty content drops an earlier run's records, as RecordGame only appends.
    if (!options.Record || ReplaceFile(*options.Record, {})) return true;
    err << "morva-arena: " << *options.Record << ": " << std::strerror(errno) << '\n';
    return false;
}

bool RecordGame(const ArenaOptions& options, const std::string& record, std::ostream& err) {
    if (!options.Record || AppendWhole(*options.Record, record)) return true;
    err << "morva-arena: " << *options.Record << ": " << std::strerror(errno) << '\n';
    return false;
}

int RunArena(const ArenaOptions& options, std::ostream& out, std::ostream& err) {
    // Done before the choice of one thread or several, so the file starts empty either way.
    if (!BeginRecordFile(options, err)) return 1;
    if (options.Jobs > 1 && options.Games > 1) return RunArenaInParallel(options, out, err);
    MoveLog log(out, options.Moves);
    InvariantChecker checker(options);
    ObserverPair checked(log, checker);
    // The log and the checker are declared before the arena, which keeps a reference to its
    // observer. Without Check the checker hears nothing, and FinishCheck ignores its empty tally.
    Arena arena(options, options.Check ? static_cast<ArenaObserver&>(checked) : log);
    MatchTally tally;
    for (int64_t game = 1; game <= options.Games; ++game) {
        if (!arena.PlayGame()) {
            out.flush();
            err << "morva-arena: " << arena.Error() << '\n';
            return 1;
        }
        tally.Add(arena.LastGame().Result);
        // Written after each game, so the records of finished games stay in the file if a later
        // game fails.
        if (!RecordGame(options, arena.LastGame().Record, err)) return 1;
    }
    WriteRecords(out, arena.Settings());
    if (options.Summary) WriteSummary(out, tally);
    out.flush();
    if (FinishCheck(options, checker.Tally(), out, err) != 0) return 1;
    // A failed write to the log also makes the run fail, even when all games were played.
    return out ? 0 : 1;
}

}  // namespace morva
