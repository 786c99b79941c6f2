// arena.cpp: the arena's options, its game loop on the real engine and computer player,
// and the move log.
#include "arena/arena.h"

#include <charconv>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "engine/placement_rules.h"

namespace morva {
namespace {

struct SettingOption {
    std::string_view Name;
    int32_t GameSettings::*Field;
    std::initializer_list<int> Values;
    std::string_view Allowed;
};

const SettingOption SettingOptions[] = {
    {"--size", &GameSettings::PanelSize, {12, 16, 20}, "12, 16 or 20"},
    {"--level", &GameSettings::ComputerLevel, {0, 1, 2}, "0, 1 or 2"},
    {"--auto-turn", &GameSettings::AutoTurn, {0, 1}, "0 or 1"},
    {"--set-dice-turn", &GameSettings::SetDiceTurn, {0, 1}, "0 or 1"},
    {"--start-type", &GameSettings::StartType, {0, 1}, "0 or 1"},
    {"--user-color", &GameSettings::UserColor, {0, 1}, "0 or 1"},
    {"--game-start", &GameSettings::GameStart, {0, 1, 2}, "0, 1 or 2"},
};

constexpr int64_t MaxGames = 2147483647;
// The generator takes a 32-bit seed.
constexpr int64_t MaxClock = 4294967295;

// The whole text as a decimal number, or false.
bool ParseWhole(std::string_view text, int64_t& value) {
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    return status == std::errc() && stop == end;
}

bool ParseRange(std::string_view name, std::string_view text, int64_t low, int64_t high,
                int64_t& value, std::string& error) {
    if (ParseWhole(text, value) && value >= low && value <= high) return true;
    error = std::string(name) + " must be a whole number from " + std::to_string(low) + " to " +
            std::to_string(high) + ", not '" + std::string(text) + "'";
    return false;
}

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

bool ParseArenaOptions(int argc, const char* const* argv, ArenaOptions& options,
                       std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "--moves") {
            options.Moves = true;
            continue;
        }
        const SettingOption* setting = nullptr;
        for (const SettingOption& candidate : SettingOptions) {
            if (candidate.Name == name) setting = &candidate;
        }
        if (!setting && name != "--games" && name != "--clock") {
            error = "unknown option '" + std::string(name) + "'";
            return false;
        }
        if (i + 1 == argc) {
            error = std::string(name) + " needs a value";
            return false;
        }
        const std::string_view text = argv[++i];
        if (name == "--games") {
            if (!ParseRange(name, text, 1, MaxGames, options.Games, error)) return false;
        } else if (name == "--clock") {
            if (!ParseRange(name, text, 0, MaxClock, options.Clock, error)) return false;
        } else {
            int64_t value = 0;
            bool allowed = ParseWhole(text, value);
            if (allowed) {
                allowed = false;
                for (int choice : setting->Values) allowed = allowed || choice == value;
            }
            if (!allowed) {
                error = std::string(name) + " must be " + std::string(setting->Allowed) +
                        ", not '" + std::string(text) + "'";
                return false;
            }
            options.Settings.*setting->Field = static_cast<int32_t>(value);
        }
    }
    return true;
}

Arena::Arena(const ArenaOptions& options, ArenaObserver& observer)
    : FirstSecond(options.Clock),
      Observer(observer),
      TheSettings(options.Settings),
      TheClock(options.Clock),
      Controller(TheSettings, TheRandom, TheClock, *this) {
    Controller.SetObserver(this);
}

bool Arena::PlayGame() {
    ++Game;
    Ply = 0;
    GameOver = false;
    // Every later game is set up by the controller as soon as the one before has ended.
    if (Game == 1) Controller.NewGame();
    for (;;) {
        RunTimers();
        if (GameOver) return true;
        if (!HumanMove()) return false;
        if (GameOver) return true;
    }
}

bool Arena::HumanMove() {
    const int before = Ply;
    if (const std::optional<Cell> target = FirstAcceptedCell(State(), TheSettings)) {
        Controller.PreTranslateMessage({MessageKind::LeftButtonDown, target->X, target->Y, 0});
        Controller.PreTranslateMessage({MessageKind::LeftButtonUp, target->X, target->Y, 0});
    }
    if (Ply != before) return true;
    ErrorText = "game " + std::to_string(Game) + " ply " + std::to_string(Ply + 1) +
                ": the rules refused the human policy's cell";
    return false;
}

void Arena::RunTimers() {
    // A game that ends here may have set up the next with the computer's turn pending;
    // that turn belongs to the next game.
    while (!GameOver) {
        int due = -1;
        for (int id = WaitTimer; id <= BlinkTimer; ++id) {
            if (TimerRunning[id]) due = id;
        }
        if (due < 0) return;
        Controller.PreTranslateMessage({MessageKind::Timer, 0, 0, due});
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
    ++Ply;
    Observer.AfterPlacement(state, {report, Game, Ply});
}

void Arena::GameEnded(const Verdict& verdict) {
    GameOver = true;
    Observer.GameEnded(Game, verdict, TheSettings);
    // The controller sets up the next game at once; its clock reads one second later.
    TheClock.Seconds = FirstSecond + Game;
}

void MoveLog::AfterPlacement(const GameState&, const PlacementRecord& record) {
    if (!Moves) return;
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
            if (score.Human == 0) continue;
            out << "score " << table + 1 << ' ' << entry + 1 << ' ' << score.Human << ' '
                << score.Computer << '\n';
        }
    }
}

int RunArena(const ArenaOptions& options, std::ostream& out, std::ostream& err) {
    MoveLog log(out, options.Moves);
    Arena arena(options, log);
    for (int64_t game = 1; game <= options.Games; ++game) {
        if (!arena.PlayGame()) {
            out.flush();
            err << "morva-arena: " << arena.Error() << '\n';
            return 1;
        }
    }
    WriteRecords(out, arena.Settings());
    out.flush();
    return out ? 0 : 1;
}

}  // namespace morva
