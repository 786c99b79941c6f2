// history_bench.cpp: morva-history-bench — with 10,000 games kept, how long the history's
// list and its statistics take to open, each against the scores dialog, side by side in one
// run (offscreen), each over the game's window as in play: the median of several openings,
// and their ratios; and the list's opening once its index is gone, when every record is read
// again.
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/history_window.h"
#include "app/main_frame.h"
#include "app/score_dlg.h"
#include "arena/arena.h"
#include "engine/random.h"
#include "history/history_file.h"
#include "history/history_index.h"
#include "history/history_listing.h"

namespace {

using namespace morva;

constexpr int KeptGames = 10000;
constexpr int FewGames = 12;
constexpr int Rounds = 15;

// A history of `games` games: a few played ones of each level, under new dates.
std::string HistoryOfPlayedGames(int games) {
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
    for (int game = 0; game < games; ++game) {
        GameRecord record = played[static_cast<size_t>(game) % played.size()];
        record.EndedAt = 1798000000 + int64_t{game} * 600;
        text += FormatRecord(record);
    }
    return text;
}

// A window to open, and what is done ahead of each opening, outside its time.
struct Opening {
    explicit Opening(
        std::function<QWidget*()> open, std::function<void()> before = [] {})
        : Open(std::move(open)), Before(std::move(before)) {}

    std::function<QWidget*()> Open;
    std::function<void()> Before;
    std::vector<double> Times;
};

// Whether a window has painted itself since it was made.
class PaintWatch : public QObject {
public:
    bool Painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        Painted = Painted || event->type() == QEvent::Paint;
        return false;
    }
};

// Milliseconds of one opening: made, shown and painted once, as the player sees it open;
// then closed.
double TimeOpening(Opening& opening) {
    opening.Before();
    PaintWatch watch;
    const auto start = std::chrono::steady_clock::now();
    QWidget* window = opening.Open();
    window->installEventFilter(&watch);
    window->show();
    QApplication::processEvents();
    if (!watch.Painted) window->repaint();
    const auto end = std::chrono::steady_clock::now();
    delete window;
    QApplication::processEvents();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// Each window opened in turn, round after round, so that the machine's load falls on all of
// them alike; the median of each.
std::vector<double> MedianOpenings(std::vector<Opening>& openings) {
    for (int round = 0; round < Rounds; ++round) {
        for (Opening& opening : openings) opening.Times.push_back(TimeOpening(opening));
    }
    std::vector<double> medians;
    for (Opening& opening : openings) {
        std::sort(opening.Times.begin(), opening.Times.end());
        medians.push_back(opening.Times[opening.Times.size() / 2]);
    }
    return medians;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("morva-history-bench-" + std::to_string(getpid()));
    const std::filesystem::path path = folder / "history.txt";
    std::filesystem::create_directories(folder);
    AppendToHistory(path, HistoryOfPlayedGames(KeptGames));
    // For the dialogs' own cost, beside what the games add to it.
    const std::filesystem::path few = folder / "few.txt";
    AppendToHistory(few, HistoryOfPlayedGames(FewGames));

    // The scores of a player with as many games: the counts, and every table full.
    GameSettings settings;
    settings.Versus = KeptGames;
    settings.Win = KeptGames / 4;
    settings.Lose = KeptGames - settings.Win - 10;
    settings.Even = 10;
    for (int table = 0; table < ScoreTableCount; ++table) {
        for (int rank = 0; rank < ScoreTableSize; ++rank) {
            const int cells = CellCountOfTable(table);
            settings.Score[table][rank] = {cells * 3 / 4 - rank, cells / 4 + rank};
        }
    }
    // The game's window, over which the dialogs open as they do in play: the fonts it shows
    // stay loaded, as they do for the player.
    GameSettings played;
    Random random;
    SystemClock clock;
    CMainFrame frame(played, random, clock);
    frame.PreCreateWindow();
    frame.OnCreate();
    frame.show();
    QApplication::processEvents();

    // Its tables empty, as the bench had it before: the lower bar.
    GameSettings countsOnly;
    countsOnly.Versus = KeptGames;
    // The history's index is written by the first opening.
    const HistoryListing listed = HistoryListing::OfHistory(path);
    auto scoresOf = [&frame](const GameSettings& shown) {
        return [&frame, &shown] {
            auto* dialog = new CScoreDlg(&frame);
            dialog->Fill(shown);
            return static_cast<QWidget*>(dialog);
        };
    };
    std::vector<Opening> openings;
    openings.emplace_back(scoresOf(settings));
    openings.emplace_back(scoresOf(countsOnly));
    openings.emplace_back([&] { return new CHistoryDialog(path, &frame); });
    // With the history listed anew each time, and as the list's 統計 button opens it.
    openings.emplace_back(
        [&] { return new CStatsDialog(HistoryListing::OfHistory(path), &frame); });
    openings.emplace_back([&] { return new CStatsDialog(listed, &frame); });
    openings.emplace_back([&] { return new CHistoryDialog(few, &frame); });
    const HistoryListing none;
    openings.emplace_back([&] { return new CStatsDialog(none, &frame); });
    const std::vector<double> medians = MedianOpenings(openings);
    std::vector<Opening> unindexed;
    unindexed.emplace_back([&] { return new CHistoryDialog(path, &frame); },
                           [&] { std::filesystem::remove(IndexPathOf(path)); });
    const double withoutIndex = MedianOpenings(unindexed)[0];
    const double mebibytes = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
    std::filesystem::remove_all(folder);

    const double scores = medians[0];
    std::printf("%d games, %.1f MiB; medians of %d openings each, ratios to the first\n", KeptGames,
                mebibytes, Rounds);
    const char* names[] = {
        "scores dialog, tables full", "scores dialog, tables empty", "history",
        "statistics, listed anew",    "statistics, from the list",   "history of 12 games",
        "statistics of no games"};
    for (size_t i = 0; i < medians.size(); ++i)
        std::printf("  %-28s %7.2f ms  %5.2fx\n", names[i], medians[i], medians[i] / scores);
    std::printf("  %-28s %7.2f ms  %5.2fx\n", "history without its index", withoutIndex,
                withoutIndex / scores);
    return 0;
}
