// history_listing_test.cpp: the history listed through the index beside it gives what a
// reading of the whole file gives, whatever happened to the file or the index since; a
// fitting index is read in place of the records; a game opens from the file as it was
// listed; and the index's own form refuses what it could not have written.
#include "history/history_listing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "../platform/scratch_directory.h"
#include "history/history_file.h"
#include "history/history_index.h"
#include "platform/file_append.h"
#include "played_record.h"

namespace morva {
namespace {

using test::ReadBytes;
using test::ScratchDirectoryTest;
using test::WriteBytes;

// A played game's record under `count` dates a minute apart.
std::vector<GameRecord> Games(int count) {
    std::vector<GameRecord> games(count, test::PlayedRecord(1));
    for (int i = 0; i < count; ++i) games[i].EndedAt = 1798000000 + 60 * i;
    return games;
}

void ExpectSameListing(const HistoryListing& listed, const HistoryListing& whole) {
    ASSERT_TRUE(listed.Read());
    ASSERT_EQ(listed.Count(), whole.Count());
    EXPECT_EQ(listed.Unreadable(), whole.Unreadable());
    for (size_t i = 0; i < listed.Count(); ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        const RecordEntry a = listed.At(i);
        const RecordEntry b = whole.At(i);
        EXPECT_EQ(a.Offset, b.Offset);
        EXPECT_EQ(a.Length, b.Length);
        EXPECT_TRUE(a.Summary == b.Summary);
        EXPECT_EQ(listed.Parse(i).Record, whole.Parse(i).Record);
    }
}

class HistoryListingTest : public ScratchDirectoryTest {
protected:
    std::filesystem::path History() const { return Dir / "history.txt"; }
    std::filesystem::path Index() const { return IndexPathOf(History()); }

    void Append(const GameRecord& game) {
        ASSERT_TRUE(AppendToHistory(History(), FormatRecord(game)));
    }

    // The history read whole, without its index.
    HistoryListing Whole() const { return HistoryListing::OfText(ReadBytes(History())); }

    ino_t IndexInode() const {
        struct stat status {};
        return ::stat(Index().c_str(), &status) == 0 ? status.st_ino : 0;
    }

    const std::vector<GameRecord> Played = Games(120);
};

TEST_F(HistoryListingTest, ThroughItsIndexItListsWhatTheWholeFileHoldsWhateverHappenedSince) {
    // Bytes of the file from its end, overwritten in place.
    auto overwriteNearTheEnd = [this](size_t fromEnd, const std::string& bytes) {
        std::string text = ReadBytes(History());
        text.replace(text.size() - fromEnd, bytes.size(), bytes);
        ASSERT_TRUE(WriteBytes(History(), text));
    };
    const std::string record = FormatRecord(Played[50]);
    const struct {
        const char* What;
        std::function<void()> Change;
    } cases[] = {
        {"nothing", [] {}},
        {"a record appended", [&] { Append(Played[3]); }},
        {"more appended than an opening reads past the index",
         [&] {
             for (size_t i = 3; i < Played.size(); ++i) Append(Played[i]);
         }},
        {"a record torn at the end",
         [&] { ASSERT_TRUE(AppendWhole(History(), record.substr(0, record.size() / 2))); }},
        {"a torn record, then a whole one",
         [&] {
             ASSERT_TRUE(AppendWhole(History(), record.substr(0, record.size() / 2)));
             Append(Played[4]);
         }},
        {"text that is no record", [&] { ASSERT_TRUE(AppendWhole(History(), "no record\n")); }},
        {"cut to its newest games",
         [&] {
             const size_t one = record.size() + 1;
             ASSERT_TRUE(AppendToHistory(History(), FormatRecord(Played[5]), 3 * one, 2 * one));
         }},
        {"written anew in place without its oldest game, as long as before",
         // As a cut whose new file is given the inode number of the old: every record but
         // the first the same game as before, under another date.
         [&] {
             ASSERT_TRUE(WriteBytes(History(), FormatRecord(Played[1]) + FormatRecord(Played[2]) +
                                                   FormatRecord(Played[3])));
         }},
        {"a byte of its last record changed in place", [&] { overwriteNearTheEnd(3, "x"); }},
        {"cut shorter than the index read",
         [&] { ASSERT_EQ(::truncate(History().c_str(), static_cast<off_t>(record.size())), 0); }},
        {"emptied", [&] { ASSERT_EQ(::truncate(History().c_str(), 0), 0); }},
        {"the index cut short",
         [&] {
             const std::string index = ReadBytes(Index());
             ASSERT_TRUE(WriteBytes(Index(), index.substr(0, index.size() - 7)));
         }},
        {"the index overwritten",
         [&] { ASSERT_TRUE(WriteBytes(Index(), "MORVA-HISTORY-INDEX\nxx")); }},
        {"the index of another history",
         [&] {
             const std::filesystem::path other = Dir / "other.txt";
             ASSERT_TRUE(AppendToHistory(other, FormatRecord(Played[7])));
             HistoryListing::OfHistory(other);
             std::filesystem::copy_file(IndexPathOf(other), Index(),
                                        std::filesystem::copy_options::overwrite_existing);
         }},
        {"a folder in the index's place",
         [&] {
             std::filesystem::remove(Index());
             std::filesystem::create_directory(Index());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        std::filesystem::remove_all(History());
        std::filesystem::remove_all(Index());
        for (int i = 0; i < 3; ++i) Append(Played[i]);
        ExpectSameListing(HistoryListing::OfHistory(History()), Whole());
        c.Change();
        ExpectSameListing(HistoryListing::OfHistory(History()), Whole());
        // And once more, from the index that opening left.
        ExpectSameListing(HistoryListing::OfHistory(History()), Whole());
    }
}

TEST_F(HistoryListingTest, AFittingIndexIsReadInPlaceOfTheRecordsAndWrittenOnlyWhenItLags) {
    for (int i = 0; i < 3; ++i) Append(Played[i]);
    HistoryListing::OfHistory(History());
    const ino_t written = IndexInode();
    ASSERT_NE(written, 0u);
    // A header of the first record made unreadable in place: the index, which still fits
    // the file's end, is what the list shows.
    std::string text = ReadBytes(History());
    const size_t hint = text.find("[Hint \"no\"]");
    ASSERT_NE(hint, std::string::npos);
    text.replace(hint, 11, "[Hint \"nn\"]");
    ASSERT_TRUE(WriteBytes(History(), text));
    const HistoryListing listed = HistoryListing::OfHistory(History());
    EXPECT_EQ(listed.Count(), 3u);
    EXPECT_EQ(listed.Unreadable(), 0);
    EXPECT_EQ(Whole().Unreadable(), 1);
    EXPECT_EQ(IndexInode(), written);

    // A game past the index is read, without the index written again; once they pass
    // IndexRewriteBytes, it is.
    Append(Played[3]);
    EXPECT_EQ(HistoryListing::OfHistory(History()).Count(), 4u);
    EXPECT_EQ(IndexInode(), written);
    size_t appended = 0;
    for (size_t i = 4; appended < IndexRewriteBytes; ++i) {
        Append(Played[i]);
        appended += FormatRecord(Played[i]).size();
    }
    HistoryListing::OfHistory(History());
    EXPECT_NE(IndexInode(), written);
    const std::optional<HistoryIndex> index = HistoryIndex::Parse(ReadBytes(Index()));
    ASSERT_TRUE(index);
    EXPECT_EQ(index->Covered, std::filesystem::file_size(History()));
}

TEST_F(HistoryListingTest, AGameOpensFromTheFileAsItWasListed) {
    for (int i = 0; i < 4; ++i) Append(Played[i]);
    const HistoryListing listed = HistoryListing::OfHistory(History());
    // A cut renames a new file over the history: the list still reads the one it listed.
    const size_t one = FormatRecord(Played[0]).size() + 1;
    ASSERT_TRUE(AppendToHistory(History(), FormatRecord(Played[9]), 2 * one, one));
    ASSERT_EQ(HistoryListing::OfHistory(History()).Count(), 1u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(listed.Parse(i).Record, Played[i]);

    // A file cut under the list's feet gives a problem, not part of a record.
    const HistoryListing cut = HistoryListing::OfHistory(History());
    ASSERT_EQ(::truncate(History().c_str(), 10), 0);
    const ParsedRecord parsed = cut.Parse(0);
    EXPECT_FALSE(parsed.Record);
    EXPECT_NE(parsed.Problem.find("could not be read again"), std::string::npos);
    EXPECT_FALSE(cut.Parse(1).Record);
}

TEST_F(HistoryListingTest, AHistoryThatCannotBeReadSaysWhy) {
    EXPECT_TRUE(HistoryListing::OfHistory(History()).Read());
    EXPECT_EQ(HistoryListing::OfHistory(History()).Count(), 0u);
    std::filesystem::create_directory(History());
    const HistoryListing folder = HistoryListing::OfHistory(History());
    EXPECT_FALSE(folder.Read());
    EXPECT_EQ(folder.Error(), EEXIST);
}

// The index of three records of a 12 x 12 history, and where its records' fields begin.
class IndexForm : public ::testing::Test {
protected:
    IndexForm() {
        const std::vector<GameRecord> games = Games(3);
        std::string text;
        for (const GameRecord& game : games) text += FormatRecord(game);
        const FoundRecords found = FindRecords(text);
        Index.Device = 7;
        Index.Inode = 8;
        Index.Covered = text.size();
        Index.CoveredHead = text.substr(0, IndexHeadBytes);
        Index.CoveredTail = text.substr(text.size() - IndexTailBytes);
        Index.Damaged = 2;
        for (const RecordEntry& entry : found.Records) EXPECT_TRUE(Index.Add(entry));
        Entries = found.Records;
        Text = Index.Format();
        First = Text.size() - 3 * HistoryIndex::PackedBytes;
    }

    HistoryIndex Index;
    std::vector<RecordEntry> Entries;
    std::string Text;
    size_t First = 0;  // the first record's first byte in Text
};

TEST_F(IndexForm, ReadsBackWhatItWrote) {
    const std::optional<HistoryIndex> back = HistoryIndex::Parse(Text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Device, 7u);
    EXPECT_EQ(back->Inode, 8u);
    EXPECT_EQ(back->Covered, Index.Covered);
    EXPECT_EQ(back->CoveredHead, Index.CoveredHead);
    EXPECT_EQ(back->CoveredTail, Index.CoveredTail);
    EXPECT_EQ(back->Damaged, 2);
    ASSERT_EQ(back->Count(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back->At(i).Offset, Entries[i].Offset);
        EXPECT_EQ(back->At(i).Length, Entries[i].Length);
        EXPECT_TRUE(back->At(i).Summary == Entries[i].Summary);
    }
    EXPECT_EQ(back->Format(), Text);
}

TEST_F(IndexForm, RefusesAnyTextItCouldNotHaveWritten) {
    for (size_t length = 0; length < Text.size(); ++length) {
        EXPECT_FALSE(HistoryIndex::Parse(Text.substr(0, length))) << "cut to " << length;
    }
    EXPECT_FALSE(HistoryIndex::Parse(Text + '\0'));
    // One field of the second record, at its place in the record, changed.
    const size_t second = First + HistoryIndex::PackedBytes;
    const struct {
        const char* What;
        size_t At;
        std::string Bytes;
    } cases[] = {
        {"another version", 20, std::string("\2", 1)},
        {"an offset before the first record's end", second, std::string(8, '\0')},
        {"a length past what was read", second + 8, std::string("\xff\xff\xff\0", 4)},
        {"a mode it does not name", second + 20, "\x05"},
        {"a level past the strongest", second + 22, "\x04"},
        {"a result that is none", second + 24, "\x03"},
        {"dice that do not fill the board", second + 25, std::string(2, '\0')},
        {"a board side that is none", second + 33, "\x0d"},
        {"a wait past 99", second + 33 + 8, "\x64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        std::string text = Text;
        text.replace(c.At, c.Bytes.size(), c.Bytes);
        EXPECT_NE(text, Text);
        EXPECT_FALSE(HistoryIndex::Parse(text));
    }
}

}  // namespace
}  // namespace morva
