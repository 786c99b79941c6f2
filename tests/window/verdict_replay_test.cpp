// verdict_replay_test.cpp: the finished game's record, in virtual time — handed over once
// at the verdict whether or not the replay is offered, offered by the verdict's box only
// when the window asks for it, and played again to the verdict the box gave.
#include <gtest/gtest.h>

#include <vector>

#include "history/record_replay.h"
#include "view_fixture.h"

namespace morva {
namespace {

using testing::MakeDie;
using testing::ViewTest;

class VerdictReplay : public ViewTest {
protected:
    // A 12 x 12 board with one empty cell, whose white die wins 73 to 71.
    void PlayLastMove() {
        PutBoard({"W1 .  W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1",
                  "W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1",
                  "W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1",
                  "W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1",
                  "W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1",
                  "W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2", "R2 W1 R2 W1 R2 W1 R2 W1 R2 W1 R2 W1"});
        SetNextDie(MakeDie(White, 6));
        Click(CellCentre(1, 0));
    }
};

TEST_F(VerdictReplay, TheRecordComesOnceAndTheOfferOnlyWhenAskedAndTaken) {
    const struct {
        const char* Name;
        bool Asks;
        bool Takes;
    } cases[] = {
        {"no replay asked for", false, false},
        {"offered, not taken", true, false},
        {"offered and taken", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Settings = GameSettings{};
        Settings.GameStart = 0;
        Host.MessageBoxes.clear();
        Host.TakeOffer = c.Takes;
        Start();
        std::vector<GameRecord> recorded;
        std::vector<GameRecord> replays;
        View->OnGameRecorded = [&](const GameRecord& record) { recorded.push_back(record); };
        if (c.Asks)
            View->OnReplayAsked = [&](const GameRecord& record) { replays.push_back(record); };
        PlayLastMove();
        ASSERT_EQ(Host.MessageBoxes.size(), 1u);
        EXPECT_EQ(Host.MessageBoxes[0].Caption, "勝敗判定");
        EXPECT_EQ(Host.MessageBoxes[0].Offer, c.Asks ? "この対局を再生する" : "");
        ASSERT_EQ(recorded.size(), 1u);
        ASSERT_EQ(replays.size(), c.Takes ? 1u : 0u);
        if (c.Takes) {
            EXPECT_TRUE(replays[0] == recorded[0]);
        }

        const GameRecord& record = recorded[0];
        EXPECT_EQ(record.Result, (Verdict{Outcome::Win, 73, 71}));
        EXPECT_EQ(record.Sides[White], (RecordSide{true, 0}));
        EXPECT_EQ(record.Sides[Red], (RecordSide{false, Settings.ComputerLevel}));
        ASSERT_EQ(record.Moves.size(), 1u);
        EXPECT_EQ(record.Moves[0].Target, (Cell{1, 0}));
        EXPECT_EQ(record.Moves[0].Colour, White);
        const ReplayedGame replayed = ReplayRecord(record);
        EXPECT_EQ(replayed.Problem, "");
        EXPECT_EQ(replayed.Result, record.Result);
    }
}

TEST_F(VerdictReplay, ARefusalOverABoardNotFullOffersNothing) {
    Start();
    View->OnReplayAsked = [](const GameRecord&) { ADD_FAILURE() << "a replay asked for"; };
    Host.TakeOffer = true;
    // A die far from every other: refused, as it touches none.
    Click(CellCentre(0, 0));
    ASSERT_EQ(Host.MessageBoxes.size(), 1u);
    EXPECT_EQ(Host.MessageBoxes[0].Offer, "");
}

}  // namespace
}  // namespace morva
