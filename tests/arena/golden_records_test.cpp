// golden_records_test.cpp: every golden arena game, written with --record and read back,
// played again through the engine to the same final board and verdict, move for move.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "arena/arena_test_support.h"
#include "history/record_replay.h"
#include "history/record_text.h"

namespace morva {
namespace {

using testing::LinesOf;
using testing::OptionsOf;
using testing::WordsOf;

// The final board and verdict of each game, as the arena played it.
class FinalBoards final : public ArenaObserver {
public:
    void AfterPlacement(const GameState& state, const PlacementRecord&) override { Last = state; }
    void GameEnded(int64_t, const Verdict& verdict, const GameSettings&) override {
        Ends.push_back({Last, verdict});
    }

    struct End {
        GameState Board;
        Verdict Result;
    };
    std::vector<End> Ends;

private:
    GameState Last;
};

bool SameBoard(const GameState& a, const GameState& b, int side) {
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (!(a.At(x, y) == b.At(x, y))) return false;
        }
    }
    return true;
}

// A move of the record as the move log writes it: "H|C x y values dirs turned".
std::string LogWordsOf(const RecordedMove& move, int32_t playerColour) {
    std::string values;
    std::string dirs;
    for (int face = 0; face < FaceCount; ++face) {
        values += static_cast<char>('0' + move.Placed.Value[face]);
        dirs += static_cast<char>('0' + move.Placed.Dir[face]);
    }
    return std::string(move.Colour == playerColour ? "H" : "C") + ' ' +
           std::to_string(move.Target.X) + ' ' + std::to_string(move.Target.Y) + ' ' + values +
           ' ' + dirs + ' ' + std::to_string(move.Turned);
}

TEST(GoldenRecords, EveryGoldenGameReplaysToItsBoardAndVerdict) {
    for (const std::string name :
         {"size12_level2.log", "size16_level2.log", "size20_level2.log", "size12_level1_free.log",
          "size12_level0_plain.log", "size16_level2_human2_alternate.log", "size12_level3.log",
          "size16_level2_human3_tips.log"}) {
        SCOPED_TRACE(name);
        std::ifstream file(std::string(MORVA_ARENA_GOLDEN_DIR) + "/" + name);
        ASSERT_TRUE(file);
        std::string header;
        std::getline(file, header);
        std::ostringstream golden;
        golden << file.rdbuf();
        std::vector<std::string> words =
            WordsOf(header.substr(std::string("# morva-arena ").size()));
        words.insert(words.end(), {"--record", "unused"});
        const ArenaOptions options = OptionsOf(words);

        std::ostringstream log;
        MoveLog moves(log, options.Moves);
        FinalBoards boards;
        ObserverPair both(moves, boards);
        Arena arena(options, both);
        std::string history;
        for (int64_t game = 1; game <= options.Games; ++game) {
            ASSERT_TRUE(arena.PlayGame()) << arena.Error();
            history += arena.LastGame().Record;
        }
        // The games recorded are the golden ones.
        ASSERT_EQ(golden.str().substr(0, log.str().size()), log.str());

        const FoundRecords found = FindRecords(history);
        EXPECT_EQ(found.Damaged, 0);
        EXPECT_FALSE(found.TornTail);
        ASSERT_EQ(found.Records.size(), static_cast<size_t>(options.Games));
        // The golden log's lines of each game, by its number, without the game and ply.
        std::vector<std::vector<std::string>> gameLines(options.Games + 1);
        for (const std::string& line : LinesOf(golden.str())) {
            const std::vector<std::string> w = WordsOf(line);
            int64_t game = 0;
            if (w.size() >= 5 && std::istringstream(w[0]) >> game && game >= 1 &&
                game <= options.Games) {
                gameLines[game].push_back(line.substr(line.find(' ', w[0].size() + 1) + 1));
            }
        }
        for (size_t i = 0; i < found.Records.size(); ++i) {
            SCOPED_TRACE("game " + std::to_string(i + 1));
            const ParsedRecord parsed = ParseRecord(found.Records[i].In(history));
            ASSERT_TRUE(parsed.Record) << parsed.Problem;
            const GameRecord& record = *parsed.Record;
            const ReplayedGame replayed = ReplayRecord(record);
            ASSERT_EQ(replayed.Problem, "");
            const FinalBoards::End& end = boards.Ends[i];
            EXPECT_TRUE(SameBoard(replayed.Positions.back(), end.Board, record.Rules.PanelSize));
            EXPECT_EQ(replayed.Result, end.Result);
            // Move for move, and the end, as the golden log has them.
            const std::vector<std::string>& lines = gameLines[i + 1];
            ASSERT_EQ(lines.size(), record.Moves.size() + 1);
            for (size_t m = 0; m < record.Moves.size(); ++m) {
                EXPECT_EQ(lines[m], LogWordsOf(record.Moves[m], record.PlayerColour));
            }
            const char* outcome = replayed.Result.Result == Outcome::Win    ? "win"
                                  : replayed.Result.Result == Outcome::Lose ? "lose"
                                                                            : "draw";
            // The end line without its "end".
            EXPECT_EQ(lines.back(), std::to_string(replayed.Result.Human) + ' ' +
                                        std::to_string(replayed.Result.Computer) + ' ' + outcome);
        }
    }
}

}  // namespace
}  // namespace morva
