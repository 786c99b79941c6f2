// application_start.h: the program's QApplication, or one line on standard error that
// says why no window can be shown — never Qt's abort with its own platform messages.
#pragma once

#include <QApplication>
#include <memory>

namespace morva {

// The application for argc and argv; Qt keeps the reference to argc. When nothing names a
// display, or only Wayland platforms with no session to reach are asked for, it prints the
// problem and gives nothing; other platforms asked for beside such a Wayland are tried
// without it. When Qt cannot open the platform it prints the problem instead of Qt's
// messages and ends the process with status 1.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

}  // namespace morva
