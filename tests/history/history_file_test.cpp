// history_file_test.cpp: processes appending to one history at once, one of them killed
// while it writes, and the cut past the limit: no record torn but the killed one's last,
// every other game there once, and the list's index, written among them, true to the file.
#include "history/history_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../platform/scratch_directory.h"
#include "history/history_listing.h"
#include "history/record_text.h"
#include "platform/file_append.h"
#include "played_record.h"

namespace morva {
namespace {

using test::PlayedRecord;
using test::ScratchDirectoryTest;

// The writer and the game of a record, from its date: writer * 100000 + game.
std::pair<int64_t, int64_t> WriterAndGame(const RecordEntry& entry) {
    return {entry.Summary.EndedAt / 100000, entry.Summary.EndedAt % 100000};
}

// A child that appends `games` records of writer `writer` (or without end for a negative
// count), then exits.
pid_t StartWriter(const std::filesystem::path& path, GameRecord record, int writer, int games,
                  size_t limit, size_t keep) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    for (int game = 0; games < 0 || game < games; ++game) {
        record.EndedAt = int64_t{writer} * 100000 + game;
        if (!AppendToHistory(path, FormatRecord(record), limit, keep)) ::_exit(1);
    }
    ::_exit(0);
}

class HistoryFileTest : public ScratchDirectoryTest {
protected:
    std::filesystem::path History() const { return Dir / "morva" / "history.txt"; }

    // Four writers of 40 games each and a fifth killed once it has written some.
    FoundRecords RunWriters(size_t limit, size_t keep) {
        const GameRecord record = PlayedRecord();
        std::vector<pid_t> writers;
        for (int writer = 1; writer <= 4; ++writer) {
            writers.push_back(StartWriter(History(), record, writer, 40, limit, keep));
        }
        const pid_t victim = StartWriter(History(), record, 9, -1, limit, keep);
        // Killed as soon as one of its games is on the disk, in the middle of its next ones;
        // until then the history is listed over and over, its index written between the
        // appends and the cuts.
        while (true) {
            const HistoryListing listed = HistoryListing::OfHistory(History());
            bool written = false;
            for (size_t i = 0; i < listed.Count(); ++i) {
                written = written || WriterAndGame(listed.At(i)).first == 9;
            }
            if (written) break;
        }
        ::kill(victim, SIGKILL);
        ::waitpid(victim, nullptr, 0);
        for (pid_t writer : writers) {
            int status = 0;
            ::waitpid(writer, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        Text = ReadWholeFile(History()).value_or(std::string());
        FoundRecords found = FindRecords(Text);
        // The index that the listings left lists what the file holds.
        const HistoryListing listed = HistoryListing::OfHistory(History());
        EXPECT_EQ(listed.Count(), found.Records.size());
        EXPECT_EQ(listed.Unreadable(), found.Damaged + (found.TornTail ? 1 : 0));
        for (size_t i = 0; i < std::min(listed.Count(), found.Records.size()); ++i) {
            EXPECT_EQ(listed.At(i).Offset, found.Records[i].Offset);
            EXPECT_TRUE(listed.At(i).Summary == found.Records[i].Summary);
        }
        return found;
    }

    std::string Text;
};

TEST_F(HistoryFileTest, WritersAtOnceKeepEveryGameOnceAndAKillTearsAtMostItsOwn) {
    const FoundRecords found = RunWriters(HistoryLimit, HistoryKeptAfterPruning);
    // A kill inside the victim's write may cut its record; nothing else is lost.
    EXPECT_LE(found.Damaged + (found.TornTail ? 1 : 0), 1);
    std::map<int64_t, std::vector<int64_t>> games;
    for (const RecordEntry& entry : found.Records) {
        const auto [writer, game] = WriterAndGame(entry);
        games[writer].push_back(game);
    }
    for (int writer = 1; writer <= 4; ++writer) {
        std::vector<int64_t> expected(40);
        for (int game = 0; game < 40; ++game) expected[game] = game;
        EXPECT_EQ(games[writer], expected) << "writer " << writer;
    }
    for (size_t i = 0; i < games[9].size(); ++i) EXPECT_EQ(games[9][i], static_cast<int64_t>(i));
}

TEST_F(HistoryFileTest, PastItsLimitTheHistoryKeepsItsNewestGamesWhole) {
    const size_t record = FormatRecord(PlayedRecord()).size();
    const size_t limit = 30 * record;
    const FoundRecords found = RunWriters(limit, 20 * record);
    EXPECT_LE(found.Damaged + (found.TornTail ? 1 : 0), 1);
    EXPECT_LE(Text.size(), limit + record);
    EXPECT_GE(found.Records.size(), 19u);
    // Each writer's games that are left are its last ones, in order, each once.
    std::map<int64_t, std::vector<int64_t>> games;
    for (const RecordEntry& entry : found.Records) {
        const auto [writer, game] = WriterAndGame(entry);
        games[writer].push_back(game);
    }
    for (int writer = 1; writer <= 4; ++writer) {
        const std::vector<int64_t>& kept = games[writer];
        for (size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(kept[i], static_cast<int64_t>(40 - kept.size() + i)) << "writer " << writer;
        }
    }
}

TEST_F(HistoryFileTest, AHistoryThatIsNoFileIsLeftAlone) {
    std::filesystem::create_directories(History());
    EXPECT_FALSE(AppendToHistory(History(), FormatRecord(PlayedRecord())));
    EXPECT_TRUE(std::filesystem::is_directory(History()));
}

}  // namespace
}  // namespace morva
