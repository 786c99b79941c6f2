// command_bar_accessible.h: the command bar as assistive technologies see it — a menu bar
// whose items carry their names and Alt letters and run their commands.
#pragma once

#include <QString>

namespace morva {

// Installs the factory for the command bar and its items, once.
void InstallCommandBarAccessibility();

// An item's text as it is read: without the "&" before its letter and without the key
// the drop-down shows after a tab.
QString SpokenItemText(const QString& text);

}  // namespace morva
