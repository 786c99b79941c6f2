// program_options.h: the player's choices that MORVA.INI has no place for, kept in an
// options file of their own written with Qt's QSettings; MORVA.INI keeps its format.
#pragma once

#include <QString>

namespace morva {

struct ProgramOptions {
    int ZoomChoice = 0;  // 0 follows the screen, 1 to 3 the player's zoom
};

// options.ini in the user's configuration folder ($XDG_CONFIG_HOME/morva/).
QString DefaultOptionsFile();

// The defaults for a missing file, a missing key or a value out of range.
ProgramOptions LoadProgramOptions(const QString& file);
// False when the file could not be written.
bool SaveProgramOptions(const QString& file, const ProgramOptions& options);

}  // namespace morva
