// settings_keys.h: the keys of MORVA.INI — how each is written, the field it fills and the
// values it admits. The reader and the writer work from this one table, and so do the checks
// of the fuzz target, so that what they admit cannot drift apart.
#pragma once

#include <cstdint>
#include <span>

#include "settings/game_settings.h"

namespace morva {

struct SettingsKey {
    const char* Written;  // as saved
    const char* Key;      // as matched against a lower-cased line
    int32_t GameSettings::*Field;
    bool (*Accepts)(int value);
};

// The first EnvironKeyCount keys are the [Environ] section, the rest [Records].
constexpr int EnvironKeyCount = 9;

// Tried in this order; no key is the beginning of another, and none begins with "score".
std::span<const SettingsKey> SettingsKeys();

}  // namespace morva
