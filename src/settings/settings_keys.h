// settings_keys.h: the keys of MORVA.INI — the nine rules a game is played by, in
// [Environ], and the four records, in [Records] — each with how it is written, the field of
// GameSettings it fills and the values it admits, and each rule's place in a kept game. The
// settings file, the kept game, the settings dialog, morva-arena and the fuzz target's
// checks all work from these tables, so that what they admit cannot drift apart.
#pragma once

#include <cstdint>
#include <span>

#include "settings/game_settings.h"

namespace morva {

struct SettingsKey {
    const char* Written;  // as saved; read in any case
    int32_t GameSettings::*Field;
    // The values admitted: the choices of a key that has a few, ascending, in the order
    // they are offered; without choices, every number from Low to High.
    std::span<const int32_t> Choices;
    int32_t Low = 0;
    int32_t High = 0;

    constexpr bool Admits(int64_t value) const {
        if (Choices.empty()) return value >= Low && value <= High;
        for (int32_t choice : Choices) {
            if (choice == value) return true;
        }
        return false;
    }
};

struct RuleSetting : SettingsKey {
    int KeptPlace = 0;  // where on a kept game's Rules line it stands, from 0
};

inline constexpr int32_t BoardSideChoices[] = {12, 16, 20};
inline constexpr int32_t ComputerLevelChoices[] = {0, 1, 2, 3};
static_assert(std::size(ComputerLevelChoices) == MaxComputerLevel + 1);
inline constexpr int32_t TwoChoices[] = {0, 1};
inline constexpr int32_t ThreeChoices[] = {0, 1, 2};

// Both tables in the order MORVA.INI writes them. No key is the beginning of another, and
// none begins with "score".
inline constexpr RuleSetting RuleTable[] = {
    {{"PanelSize", &GameSettings::PanelSize, BoardSideChoices}, 0},
    {{"ComputerLevel", &GameSettings::ComputerLevel, ComputerLevelChoices}, 4},
    {{"AutoTurn", &GameSettings::AutoTurn, TwoChoices}, 7},
    {{"NextDiceTurn", &GameSettings::NextDiceTurn, ThreeChoices}, 5},
    {{"SetDiceTurn", &GameSettings::SetDiceTurn, TwoChoices}, 6},
    {{"StartType", &GameSettings::StartType, TwoChoices}, 1},
    {{"UserColor", &GameSettings::UserColor, TwoChoices}, 3},
    {{"GameStart", &GameSettings::GameStart, ThreeChoices}, 2},
    {{"WaitTime", &GameSettings::WaitTime, {}, 0, 99}, 8},
};
inline constexpr SettingsKey RecordTable[] = {
    {"Versus", &GameSettings::Versus, {}, 0, INT32_MAX},
    {"Win", &GameSettings::Win, {}, 0, INT32_MAX},
    {"Lose", &GameSettings::Lose, {}, 0, INT32_MAX},
    {"Even", &GameSettings::Even, {}, 0, INT32_MAX},
};

constexpr int RuleCount = static_cast<int>(std::size(RuleTable));

constexpr std::span<const RuleSetting> RuleSettings() { return RuleTable; }
constexpr std::span<const SettingsKey> RecordKeys() { return RecordTable; }

// The rule that fills a field, found while compiling: a field that no rule fills is an
// error there.
consteval const RuleSetting& RuleOf(int32_t GameSettings::*field) {
    for (const RuleSetting& rule : RuleTable) {
        if (rule.Field == field) return rule;
    }
    throw "no rule fills this field";
}

}  // namespace morva
