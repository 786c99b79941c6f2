// trial_candidates_test.cpp: the strong level's one classification for all six top values
// against a classification of its own for each, and its move against the plain reference,
// on random and played boards at every size and under every rule.
#include "computer/trial_candidates.h"

#include <gtest/gtest.h>

#include <string>

#include "computer/computer_player.h"
#include "engine/dice.h"
#include "printers.h"
#include "support/board_text.h"
#include "support/played_positions.h"

namespace morva {
namespace {

using testing::LoadBoard;
using testing::MakeDie;
using testing::PlayedPosition;

void ExpectSameLists(const CandidateLists& actual, const CandidateLists& expected,
                     const std::string& where) {
    EXPECT_EQ(actual.CaptureCandidates, expected.CaptureCandidates) << where;
    EXPECT_EQ(actual.ContactCandidates, expected.ContactCandidates) << where;
    EXPECT_EQ(actual.OwnSideCandidates, expected.OwnSideCandidates) << where;
    EXPECT_EQ(actual.DiagonalCandidates, expected.DiagonalCandidates) << where;
    EXPECT_EQ(actual.ThreatCandidates, expected.ThreatCandidates) << where;
    EXPECT_EQ(actual.MaxCapture, expected.MaxCapture) << where;
    EXPECT_EQ(actual.MaxCaptureCount, expected.MaxCaptureCount) << where;
}

// Every rule a classification or a position may depend on: the board size, chains, rolls,
// how the next die may be turned, how the game starts and which colour the human plays.
struct Rules {
    int Side, AutoTurn, SetDiceTurn, NextDiceTurn, StartType, UserColor;

    GameSettings Settings() const {
        GameSettings settings;
        settings.PanelSize = Side;
        settings.ComputerLevel = 2;
        settings.AutoTurn = AutoTurn;
        settings.SetDiceTurn = SetDiceTurn;
        settings.NextDiceTurn = NextDiceTurn;
        settings.StartType = StartType;
        settings.UserColor = UserColor;
        return settings;
    }
    // A number of its own for each rule set.
    uint32_t Number() const {
        const int rules =
            ((AutoTurn * 2 + SetDiceTurn) * 3 + NextDiceTurn) * 4 + StartType * 2 + UserColor;
        return static_cast<uint32_t>(Side * 100 + rules);
    }
    std::string Name() const {
        return std::to_string(Side) + " x " + std::to_string(Side) + ", chains " +
               std::to_string(AutoTurn) + ", rolls " + std::to_string(SetDiceTurn) + ", turning " +
               std::to_string(NextDiceTurn) + ", start " + std::to_string(StartType) + ", colour " +
               std::to_string(UserColor);
    }
};

template <class Check>
void ForEveryRule(Check check) {
    for (int side : {12, 16, 20}) {
        for (int chains = 0; chains <= 1; ++chains) {
            for (int rolls = 0; rolls <= 1; ++rolls) {
                for (int turning = 0; turning <= 2; ++turning) {
                    for (int start = 0; start <= 1; ++start) {
                        for (int colour = 0; colour <= 1; ++colour) {
                            check(Rules{side, chains, rolls, turning, start, colour});
                        }
                    }
                }
            }
        }
    }
}

// Each cell of the whole 20 x 20 array covered with a chance of fill/64, beyond the board's
// side too, where nothing may be read; every die in a random orientation, so that the rolls
// of captured dice go every way. The human's next die is drawn the same way.
GameState RandomBoard(Random& random, const Rules& rules, int fill) {
    GameState state;
    state.HumanColour = rules.UserColor;
    state.ComputerColour = 1 - rules.UserColor;
    for (int y = 0; y < MaxBoardSide; ++y) {
        for (int x = 0; x < MaxBoardSide; ++x) {
            if (random.Next() % 64 >= fill) continue;
            state.At(x, y) = RandomDie(random, random.Next() % 2);
            if (InsideBoard(x, y, rules.Side)) ++state.DiceCount;
        }
    }
    state.NextDie = RandomDie(random, state.HumanColour);
    return state;
}

// What the boards of a rule set gave the comparisons to compare.
struct Seen {
    int Captures = 0;   // trial classifications with a capture
    int Threats = 0;    // classifications with a threat
    int TrialKept = 0;  // strong moves that kept a trial die
    int TurnKept = 0;   // strong moves that kept the turn's die

    void Add(const Seen& other) {
        Captures += other.Captures;
        Threats += other.Threats;
        TrialKept += other.TrialKept;
        TurnKept += other.TurnKept;
    }
};

// For every top value, the shared classification written out against a classification of
// its own for a die with that top; then the strong move against the reference, with the
// turn's die of either colour: the cell, the die, the lists left behind and the generator.
// The players and lists carry over from board to board, as in a game.
class Comparison {
public:
    void Compare(const GameState& state, const GameSettings& settings, uint32_t seed,
                 const std::string& where) {
        Trials.Classify(state, settings, state.ComputerColour);
        for (int top = 0; top < FaceCount; ++top) {
            const Die die = MakeDie(state.ComputerColour, top + 1);
            ASSERT_TRUE(Trials.Covers(die));
            Plain.ClassifyCandidates(state, settings, die);
            Trials.WriteLists(Shared, top);
            ExpectSameLists(Shared, Plain, where + ", top " + std::to_string(top));
            EXPECT_EQ(Trials.MaxCapture(top), Plain.MaxCapture) << where;
            EXPECT_EQ(Trials.MaxCaptureCount(top), Plain.MaxCaptureCount) << where;
            Counted.Captures += Plain.MaxCapture > 0;
            Counted.Threats += !Plain.ThreatCandidates.empty();
        }
        for (int owner : {state.ComputerColour, state.HumanColour}) {
            Random strongRandom;
            strongRandom.Seed(seed);
            Random referenceRandom = strongRandom;
            Die strongDie = RandomDie(strongRandom, owner);
            Die referenceDie = RandomDie(referenceRandom, owner);
            const Die turnDie = strongDie;
            const Cell strong = Strong.ChooseStrong(state, settings, strongRandom, strongDie);
            const Cell reference =
                Reference.ChooseStrongByClassifying(state, settings, referenceRandom, referenceDie);
            const std::string move = where + ", turn's die of colour " + std::to_string(owner);
            EXPECT_EQ(strong, reference) << move;
            EXPECT_EQ(strongDie, referenceDie) << move;
            EXPECT_EQ(strongRandom.CurrentState(), referenceRandom.CurrentState()) << move;
            ExpectSameLists(Strong.Candidates, Reference.Candidates, move);
            ++(strongDie == turnDie ? Counted.TurnKept : Counted.TrialKept);
        }
    }

    Seen Counted;

private:
    TrialCandidates Trials;
    CandidateLists Plain;
    CandidateLists Shared;
    ComputerPlayer Strong;
    ComputerPlayer Reference;
};

// The boards must have given every branch of the choice something to do.
void ExpectEveryKindSeen(const Seen& seen, const std::string& name) {
    EXPECT_GT(seen.Captures, 0) << name;
    EXPECT_GT(seen.Threats, 0) << name;
    EXPECT_GT(seen.TrialKept, 0) << name;
    EXPECT_GT(seen.TurnKept, 0) << name;
}

TEST(TrialCandidates, MatchOneClassificationATopValueOnRandomBoards) {
    ForEveryRule([](const Rules& rules) {
        const GameSettings settings = rules.Settings();
        Comparison comparison;
        Random random;
        random.Seed(rules.Number());
        // From a few dice, where often nothing captures, to a nearly full board.
        constexpr int Fills[] = {1, 3, 8, 16, 24, 32, 44, 56};
        for (int board = 0; board < 32; ++board) {
            const int fill = Fills[board % 8];
            const GameState state = RandomBoard(random, rules, fill);
            comparison.Compare(state, settings, random.CurrentState(),
                               rules.Name() + ", random board " + std::to_string(board));
            if (::testing::Test::HasFailure()) return;
        }
        ExpectEveryKindSeen(comparison.Counted, rules.Name());
    });
}

TEST(TrialCandidates, MatchOneClassificationATopValueOnPlayedBoards) {
    // Played boards seldom leave every top value without a capture: what they saw is
    // looked at over all the rules together.
    Seen seen;
    ForEveryRule([&seen](const Rules& rules) {
        const GameSettings settings = rules.Settings();
        const int cells = rules.Side * rules.Side;
        Comparison comparison;
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            for (int plies : {1, 2, 9, cells / 4, cells / 2, cells * 3 / 4, cells - 3}) {
                const GameState state = PlayedPosition(settings, seed, plies);
                if (BoardIsFull(state, rules.Side)) continue;
                comparison.Compare(state, settings, seed * 7919 + plies,
                                   rules.Name() + ", seed " + std::to_string(seed) + ", " +
                                       std::to_string(plies) + " plies");
                if (::testing::Test::HasFailure()) return;
            }
        }
        EXPECT_GT(comparison.Counted.Captures, 0) << rules.Name();
        seen.Add(comparison.Counted);
    });
    ExpectEveryKindSeen(seen, "played boards");
}

// What the record of a cell says a die would capture there: its Count among the captures,
// 0 among the contact cells, -1 when the cell is in neither list.
int CapturesAt(const CandidateLists& lists, int x, int y) {
    for (const Candidate& record : lists.CaptureCandidates) {
        if (record.X == x && record.Y == y) return record.Count;
    }
    for (const Candidate& record : lists.ContactCandidates) {
        if (record.X == x && record.Y == y) return 0;
    }
    return -1;
}

// The counts of the cell marked below, (2, 2), for a Red die of each top value. Each line
// counts for the top value its first Red die shows, a chain too: a chain closes on what
// the captured die shows, but it counts toward the die that captured it.
TEST(TrialCandidates, EachLineCountsForTheTopValueThatClosesIt) {
    struct Case {
        const char* Name;
        std::initializer_list<const char*> Rows;
        int AutoTurn, SetDiceTurn;
        int Expected[FaceCount];  // for a one, two, ... six
    };
    const Case cases[] = {
        // Left and up closed by threes, right by a five after two dice; below a Red six
        // right beside the cell closes nothing.
        {"lines closed by different top values",
         {". . R3", ". . W1", "R3 W1 . W1 W1 R5", ". . R6"},
         0,
         0,
         {0, 0, 2, 0, 2, 0}},
        // The White three taken on the right chains down to the White one, closed by the
        // Red three below it: it counts for the two that closes the line, not for the three.
        {"a chain counts for the die whose capture starts it",
         {"", "", ". . . W3 R2", ". . . W1", ". . . R3"},
         1,
         0,
         {0, 2, 0, 0, 0, 0}},
        {"without the chain rule the same board counts the line alone",
         {"", "", ". . . W3 R2", ". . . W1", ". . . R3"},
         0,
         0,
         {0, 1, 0, 0, 0, 0}},
        // Rolled north, the White three shows six: its chain closes on the Red six instead.
        {"a rolled chain closes on the top the captured die shows after its roll",
         {"", "", ". . . W3 R2", ". . . W1", ". . . R6"},
         1,
         1,
         {0, 2, 0, 0, 0, 0}},
        {"a rolled chain does not close on the top it showed before",
         {"", "", ". . . W3 R2", ". . . W1", ". . . R3"},
         1,
         1,
         {0, 1, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        GameState state;
        LoadBoard(state, c.Rows);
        state.NextDie = MakeDie(White, 6);
        GameSettings settings;
        settings.AutoTurn = c.AutoTurn;
        settings.SetDiceTurn = c.SetDiceTurn;
        TrialCandidates trials;
        trials.Classify(state, settings, Red);
        CandidateLists lists;
        for (int top = 0; top < FaceCount; ++top) {
            trials.WriteLists(lists, top);
            EXPECT_EQ(CapturesAt(lists, 2, 2), c.Expected[top]) << c.Name << ", top " << top;
        }
    }
}

// The six trial dice stand for a die of the colour classified with a face value on top;
// any other turn's die is classified on its own. No Red die captures on this board, but a
// White two on (9, 1) takes the Red three: for it that cell is a capture, not a contact.
TEST(TrialCandidates, ATurnsDieTheTrialsDoNotStandForIsClassifiedByItself) {
    GameState state;
    LoadBoard(state, {". . . . . . . . . W1", ". . . . . . . . . . R3 W2"});
    state.NextDie = MakeDie(White, 6);
    const GameSettings settings;
    Die noFace = MakeDie(Red, 1);
    noFace.Value[FaceTop] = FaceCount;
    struct Case {
        const char* Name;
        Die TurnDie;
        bool Covered;
    };
    const Case cases[] = {
        {"a Red two", MakeDie(Red, 2), true},
        {"a Red six", MakeDie(Red, 6), true},
        {"a White die", MakeDie(White, 2), false},
        {"a die without a face value on top", noFace, false},
    };
    for (const Case& c : cases) {
        ComputerPlayer strong;
        ComputerPlayer reference;
        Random strongRandom;
        Random referenceRandom;
        TrialCandidates trials;
        trials.Classify(state, settings, Red);
        EXPECT_EQ(trials.Covers(c.TurnDie), c.Covered) << c.Name;
        Die strongDie = c.TurnDie;
        Die referenceDie = c.TurnDie;
        EXPECT_EQ(
            strong.ChooseStrong(state, settings, strongRandom, strongDie),
            reference.ChooseStrongByClassifying(state, settings, referenceRandom, referenceDie))
            << c.Name;
        EXPECT_EQ(strongDie, c.TurnDie) << c.Name << ": no Red top value captures";
        ExpectSameLists(strong.Candidates, reference.Candidates, c.Name);
        EXPECT_EQ(CapturesAt(strong.Candidates, 9, 1), c.TurnDie.Owner == White ? 1 : 0) << c.Name;
    }
}

}  // namespace
}  // namespace morva
