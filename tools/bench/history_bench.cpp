// history_bench.cpp: morva-history-bench — with 10,000 games kept, how long the history's
// list and its statistics take to open, each against the scores dialog, side by side in one
// run (offscreen): the median of several openings, and their ratios.
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/history_window.h"
#include "app/score_dlg.h"
#include "arena/arena.h"
#include "history/history_file.h"
#include "history/history_stats.h"

namespace {

using namespace morva;

constexpr int KeptGames = 10000;
constexpr int Openings = 9;

// The history of KeptGames games: a few played ones of each level, under new dates.
std::string HistoryOfPlayedGames() {
    std::vector<GameRecord> played;
    ArenaObserver nobody;
    for (int level = 0; level <= 2; ++level) {
        ArenaOptions options;
        options.Record = "unused";
        options.Settings.ComputerLevel = level;
        options.Games = 10;
        Arena arena(options, nobody);
        for (int game = 0; game < options.Games; ++game) {
            arena.PlayGame();
            played.push_back(*ParseRecord(arena.LastGame().Record).Record);
        }
    }
    std::string text;
    for (int game = 0; game < KeptGames; ++game) {
        GameRecord record = played[static_cast<size_t>(game) % played.size()];
        record.EndedAt = 1798000000 + int64_t{game} * 600;
        text += FormatRecord(record);
    }
    return text;
}

// The median milliseconds of opening a window: made, shown, painted, closed.
double MedianOpening(const std::function<QWidget*()>& open) {
    std::vector<double> times;
    for (int i = 0; i < Openings; ++i) {
        const auto start = std::chrono::steady_clock::now();
        QWidget* window = open();
        window->show();
        QApplication::processEvents();
        window->repaint();
        const auto end = std::chrono::steady_clock::now();
        delete window;
        QApplication::processEvents();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("morva-history-bench-" + std::to_string(getpid()));
    const std::filesystem::path path = folder / "history.txt";
    std::filesystem::create_directories(folder);
    AppendToHistory(path, HistoryOfPlayedGames());

    GameSettings settings;
    settings.Versus = KeptGames;
    const double scores = MedianOpening([&] {
        auto* dialog = new CScoreDlg;
        dialog->Fill(settings);
        return dialog;
    });
    const double history = MedianOpening([&] { return new CHistoryDialog(path); });
    // Kept alive for the dialog, which paints from them.
    std::vector<std::string> texts;
    std::vector<FoundRecords> found;
    texts.reserve(Openings);
    found.reserve(Openings);
    const double statistics = MedianOpening([&] {
        texts.push_back(ReadHistory(path).Text);
        found.push_back(FindRecords(texts.back()));
        return new CStatsDialog(found.back().Records);
    });
    const double mebibytes = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
    std::filesystem::remove_all(folder);
    std::printf(
        "%d games, %.1f MiB: scores dialog %.2f ms, history %.2f ms (%.2fx), "
        "statistics %.2f ms (%.2fx)\n",
        KeptGames, mebibytes, scores, history, history / scores, statistics, statistics / scores);
    return 0;
}
