// settings_keys.cpp: the table of MORVA.INI's keys and the values each admits.
#include "settings/settings_keys.h"

namespace morva {
namespace {

// Ties each key to a GameSettings field through a member pointer and to a predicate that decides
// which numbers the field may take. The predicates are plain range or set checks shared between
// rows, so changing one changes each key that names it.
constexpr bool IsBoardSide(int value) { return value == 12 || value == 16 || value == 20; }
constexpr bool IsZeroOrOne(int value) { return value == 0 || value == 1; }
constexpr bool IsZeroToTwo(int value) { return value >= 0 && value <= 2; }
// The upper bound is inclusive: with MaxComputerLevel at 3, level 3 passes and 4 fails.
constexpr bool IsComputerLevel(int value) { return value >= 0 && value <= MaxComputerLevel; }
constexpr bool IsWaitSeconds(int value) { return value >= 0 && value <= 99; }
// Zero passes, but the -1 that ParseSettingsValue returns for a missing or overflowing number does
// not.
constexpr bool IsCount(int value) { return value >= 0; }

// The second spelling has the form ReadSettingsLine gives a line, lower case without spaces.
constexpr SettingsKey KeyTable[] = {
    {"PanelSize", "panelsize", &GameSettings::PanelSize, IsBoardSide},
    {"ComputerLevel", "computerlevel", &GameSettings::ComputerLevel, IsComputerLevel},
    {"AutoTurn", "autoturn", &GameSettings::AutoTurn, IsZeroOrOne},
    {"NextDiceTurn", "nextdiceturn", &GameSettings::NextDiceTurn, IsZeroToTwo},
    {"SetDiceTurn", "setdiceturn", &GameSettings::SetDiceTurn, IsZeroOrOne},
    {"StartType", "starttype", &GameSettings::StartType, IsZeroOrOne},
    {"UserColor", "usercolor", &GameSettings::UserColor, IsZeroOrOne},
    {"GameStart", "gamestart", &GameSettings::GameStart, IsZeroToTwo},
    {"WaitTime", "waittime", &GameSettings::WaitTime, IsWaitSeconds},
    {"Versus", "versus", &GameSettings::Versus, IsCount},
    {"Win", "win", &GameSettings::Win, IsCount},
    {"Lose", "lose", &GameSettings::Lose, IsCount},
    {"Even", "even", &GameSettings::Even, IsCount},
};

}  // namespace

// The span views the static table without copying, so it stays valid for the whole run.
std::span<const SettingsKey> SettingsKeys() { return KeyTable; }

}  // namespace morva
