// save_problems.cpp: the line, and the box handed to the window's thread.
#include "app/save_problems.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>

namespace morva {
namespace {

// Announces a failed save as an English line on standard error and as a translated box for the
// player. SayLine writes the line on the calling thread; Report does the same and then queues the
// box to the window's thread. Two sets of atomic flags, indexed by KeptFile, hold each notice to
// one per file even when several threads report together.
const char* WhatIsLost(KeptFile file) {
    switch (file) {
        case KeptFile::Records:
            return "the records of this run";
        case KeptFile::Options:
            return "the options";
        case KeptFile::Game:
            return "the unfinished game";
        case KeptFile::History:
            return "the game's record";
    }
    return "";
}

QString BoxText(KeptFile file) {
    switch (file) {
        case KeptFile::Records:
            return QCoreApplication::translate("SaveProblem",
                                               "成績を保存できませんでした。このまま遊べます。"
                                               "今回の成績は次に保存できたときに残りますが、"
                                               "保存できないまま終了すると残りません。");
        case KeptFile::Options:
            return QCoreApplication::translate(
                "SaveProblem",
                "オプションを保存できませんでした。このまま遊べます。"
                "変えたオプションは次に保存できたときに残りますが、"
                "保存できないまま終了すると残りません。");
        case KeptFile::Game:
            return QCoreApplication::translate(
                "SaveProblem",
                "ゲームを保存できませんでした。このまま遊べます。"
                "次の手で保存できれば続きは残りますが、"
                "保存できないまま終了すると次の起動で続けられません。");
        case KeptFile::History:
            return QCoreApplication::translate(
                "SaveProblem", "対局の記録を保存できませんでした。このまま遊べます。");
    }
    return {};
}

}  // namespace

void SaveProblems::SayLine(KeptFile file, const std::filesystem::path& path,
                           const std::string& problem) {
    // The exchange sets the flag and reads its old value in one step, so of two threads arriving
    // together only one writes.
    if (LineSaid[static_cast<int>(file)].exchange(true)) return;
    std::fprintf(stderr, "morva: %s cannot be kept in %s: %s\n", WhatIsLost(file), path.c_str(),
                 problem.c_str());
}

void SaveProblems::Report(KeptFile file, const std::filesystem::path& path,
                          const std::string& problem) {
    SayLine(file, path, problem);
    // A flag apart from the line's, so a file already named by SayLine still gets its box. It is
    // set on posting, even if no window is there later to show it.
    if (BoxShown[static_cast<int>(file)].exchange(true)) return;
    const QString detail = QString::fromStdString(path.native() + ": " + problem);
    // Queued even on the window's own thread, so Report never waits for the player. The file and
    // the detail are captured by value, as the caller's arguments may be gone by then.
    QMetaObject::invokeMethod(
        &WindowThread,
        [this, file, detail] {
            if (Window == nullptr) return;
            QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                            BoxText(file), QMessageBox::Ok, Window);
            box.setInformativeText(detail);
            box.exec();
        },
        Qt::QueuedConnection);
}

}  // namespace morva
