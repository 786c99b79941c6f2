// record_text_test.cpp: records of played games of every size and rule written and read
// back to the same game and replayed to their verdict; damaged and torn text skipped and
// counted, the rest kept; the cut to the newest games.
#include "history/record_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/arena.h"
#include "history/record_replay.h"

namespace morva {
namespace {

// The records of `games` arena games under the command line `words`.
std::vector<GameRecord> PlayedRecords(std::vector<const char*> words, int games = 1) {
    // The parser takes its words as a program's main does, so a program name stands first.
    words.insert(words.begin(), "morva-arena");
    // These follow the caller's words. The game count given here is replaced by `games` below, and
    // the records are taken from LastGame(), not read back from the path.
    words.insert(words.end(), {"--record", "unused", "--games", "1"});
    ArenaOptions options;
    std::string error;
    EXPECT_TRUE(ParseArenaOptions(static_cast<int>(words.size()), words.data(), options, error))
        << error;
    options.Games = games;
    ArenaObserver nobody;
    Arena arena(options, nobody);
    std::vector<GameRecord> records;
    // One Arena plays all the games, so they are successive games of a single run rather than the
    // first game repeated.
    for (int game = 0; game < games; ++game) {
        EXPECT_TRUE(arena.PlayGame()) << arena.Error();
        const ParsedRecord parsed = ParseRecord(arena.LastGame().Record);
        EXPECT_TRUE(parsed.Record) << parsed.Problem;
        // EXPECT_TRUE does not stop the function, so this check keeps an empty result from being
        // dereferenced. After a failure the returned list is shorter than `games`.
        if (parsed.Record) records.push_back(*parsed.Record);
    }
    return records;
}

TEST(RecordText, GamesOfEverySizeAndRuleReadBackAndReplayToTheirVerdict) {
    // Chains and rolls are switched off one at a time in the second and third runs and together in
    // the last. Options a run does not name keep the arena's defaults.
    const std::vector<std::vector<const char*>> runs = {
        {"--size", "12", "--level", "0"},
        {"--size", "16", "--level", "1", "--auto-turn", "0"},
        {"--size", "20", "--level", "0", "--set-dice-turn", "0"},
        {"--size", "12", "--level", "2", "--start-type", "1", "--game-start", "1"},
        {"--size", "12", "--level", "1", "--next-dice-turn", "0", "--user-color", "1"},
        {"--size", "16", "--level", "0", "--next-dice-turn", "2", "--human-level", "1"},
        {"--size", "12", "--level", "1", "--game-start", "0", "--start-type", "1", "--auto-turn",
         "0", "--set-dice-turn", "0"},
    };
    for (const std::vector<const char*>& run : runs) {
        std::string line;
        for (const char* word : run) line += std::string(word) + ' ';
        SCOPED_TRACE(line);
        for (GameRecord& record : PlayedRecords(run, 2)) {
            // Written again, read again: the same game, byte for byte.
            const std::string text = FormatRecord(record);
            const ParsedRecord again = ParseRecord(text);
            ASSERT_TRUE(again.Record) << again.Problem;
            EXPECT_EQ(*again.Record, record);
            // Comparing the text as well catches a difference in form that comparing the parsed
            // fields would not show.
            EXPECT_EQ(FormatRecord(*again.Record), text);
            const ReplayedGame replayed = ReplayRecord(record);
            EXPECT_EQ(replayed.Problem, "");
            // Positions also holds the board before the first move: a game of 100 moves has 101.
            EXPECT_EQ(replayed.Positions.size(), record.Moves.size() + 1);
            EXPECT_EQ(replayed.Result, record.Result);
        }
    }
}

TEST(RecordText, FlagsGradeAndSidesAreKept) {
    // The fields below are set by hand to values that need not fit the game played, so only the
    // way through text and back is checked here, with no replay.
    GameRecord record = PlayedRecords({"--level", "3", "--size", "12"}).front();
    record.HintUsed = true;
    record.UndoUsed = true;
    record.Grade = 4;
    record.Mode = "two-people";
    record.Sides[Red] = {true, 0};
    record.EndedAt = 1798000000;
    const ParsedRecord parsed = ParseRecord(FormatRecord(record));
    ASSERT_TRUE(parsed.Record) << parsed.Problem;
    EXPECT_EQ(*parsed.Record, record);
}

TEST(RecordText, TimestampsAreUtcDatesBothWays) {
    // The cases take in the epoch itself, the leap day of 2000, the last second of a day, and
    // 2100, whose seconds no longer fit a signed 32-bit number.
    const struct {
        int64_t Seconds;
        const char* Text;
    } cases[] = {
        {0, "1970-01-01T00:00:00Z"},
        {951782400, "2000-02-29T00:00:00Z"},
        {1798156799, "2026-12-24T23:59:59Z"},
        {4102444800, "2100-01-01T00:00:00Z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatTimestamp(c.Seconds), c.Text);
        EXPECT_EQ(ParseTimestamp(c.Text), c.Seconds);
    }
    // One flaw in each: month 13, a space in place of the T, hour 24, and no closing Z.
    for (const char* bad : {"2026-13-01T00:00:00Z", "2026-12-21 06:00:00Z", "2026-12-21T24:00:00Z",
                            "2026-12-21T06:00:00"}) {
        EXPECT_FALSE(ParseTimestamp(bad)) << bad;
    }
}

// Three games' records, and what each kind of damage to them leaves readable.
class DamagedHistory : public ::testing::Test {
protected:
    // The tests pick Texts[0] to Texts[2] by index, so they need all three games to have been
    // played and parsed.
    void SetUp() override {
        for (const GameRecord& record : PlayedRecords({"--level", "0"}, 3)) {
            Texts.push_back(FormatRecord(record));
        }
    }
    // Joined with nothing between them, since a formatted record brings its own line end.
    std::string All() const { return Texts[0] + Texts[1] + Texts[2]; }
    std::vector<std::string> Texts;
};

// Changes the first occurrence only. If `from` is absent, the expectation fails and replace then
// throws out_of_range, so a case cannot go on with undamaged text.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST_F(DamagedHistory, EachDamageCostsOnlyItsRecord) {
    // The same half record is used twice below: at the end of the text it is a torn tail and not
    // counted as damaged; with a record after it, it counts as one damaged and no tail is torn.
    const std::string cutThird = Texts[2].substr(0, Texts[2].size() / 2);
    // Records counts what is still readable, Damaged the stretches skipped before the end. Garbage
    // between whole records costs none of them, so that case expects 3 records and 1 damaged.
    // Cutting two bytes from the last record spoils its end line, which is enough to make it a
    // torn tail. The replaced headers rely on these games having side 12 and no hint used.
    const struct {
        const char* What;
        std::string Text;
        size_t Records;
        int Damaged;
        bool Torn;
    } cases[] = {
        {"whole", All(), 3, 0, false},
        {"the last cut by a kill", Texts[0] + Texts[1] + cutThird, 2, 0, true},
        {"a record after a cut one", Texts[0] + cutThird + Texts[1], 2, 1, false},
        {"a record cut in its end line", Texts[0] + Texts[1].substr(0, Texts[1].size() - 2), 1, 0,
         true},
        {"garbage between records", Texts[0] + "\x01\xffnot a record\n" + Texts[1] + Texts[2], 3, 1,
         false},
        {"a line lost", Texts[0] + Replaced(Texts[1], "[Hint \"no\"]\n", "") + Texts[2], 2, 1,
         false},
        {"a malformed header",
         Texts[0] + Replaced(Texts[1], "[PanelSize \"12\"]", "[PanelSize \"13\"]") + Texts[2], 2, 1,
         false},
        {"a newer version",
         Replaced(Texts[0], "[Morva \"1\"]", "[Morva \"2\"]") + Texts[1] + Texts[2], 2, 1, false},
        {"empty", "", 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const FoundRecords found = FindRecords(c.Text);
        EXPECT_EQ(found.Records.size(), c.Records);
        EXPECT_EQ(found.Damaged, c.Damaged);
        EXPECT_EQ(found.TornTail, c.Torn);
        for (const RecordEntry& entry : found.Records) {
            // What FindRecords accepts must also parse in full, so the two cannot disagree about
            // what a readable record is.
            EXPECT_TRUE(ParseRecord(entry.In(c.Text)).Record)
                << ParseRecord(entry.In(c.Text)).Problem;
        }
    }
}

TEST_F(DamagedHistory, AMoveChangedInPlaceIsFoundByItsReplay) {
    // The same length, so that only the replay can tell: the turned count of the first move
    // changed from what the capture does.
    const size_t moves = Texts[0].find("\n", Texts[0].find("[Start \"")) + 1;
    // `moves` is the start of the line after the Start header, the first move, and its turned
    // count ends just before this line end.
    const size_t lineEnd = Texts[0].find('\n', moves);
    std::string text = Texts[0];
    // Steps the last digit by one without changing the length: 3 becomes 4, but 9 becomes 8, since
    // the character after '9' is no digit.
    text[lineEnd - 1] = text[lineEnd - 1] == '9' ? '8' : static_cast<char>(text[lineEnd - 1] + 1);
    const FoundRecords found = FindRecords(text);
    // The altered record is still found and parsed, because its form is intact; the replay below
    // is what reports it.
    ASSERT_EQ(found.Records.size(), 1u);
    const ParsedRecord parsed = ParseRecord(found.Records[0].In(text));
    ASSERT_TRUE(parsed.Record) << parsed.Problem;
    EXPECT_EQ(ReplayRecord(*parsed.Record).Problem, "a move that turns other dice than recorded");
}

TEST_F(DamagedHistory, ACutKeepsTheNewestWholeRecordsWithinItsBytes) {
    const std::string text = Texts[0] + "garbage\n" + Texts[1] + Texts[2];
    // Garbage is dropped even when the limit would hold the whole text. Were the last two records
    // 900 and 1000 bytes long, 1900 would keep both, 1899 only the newest, and 999 nothing, as a
    // record is never kept in part.
    const struct {
        size_t Keep;
        std::string Expected;
    } cases[] = {
        {text.size(), All()},
        {Texts[1].size() + Texts[2].size(), Texts[1] + Texts[2]},
        {Texts[1].size() + Texts[2].size() - 1, Texts[2]},
        {Texts[2].size() - 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PrunedHistory(text, c.Keep), c.Expected) << c.Keep;
    }
}

}  // namespace
}  // namespace morva
