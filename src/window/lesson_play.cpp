// lesson_play.cpp: a lesson's start, the goal's test after the human's move, and the way
// back to the game set aside.
#include "window/lesson_play.h"

#include <cstdio>
#include <string>

#include "engine/game_text.h"
#include "settings/settings_keys.h"

namespace morva {
namespace {

const char* LessonText(const char* source) { return Translated("Lesson", source); }

void CopyRules(const GameSettings& from, GameSettings& to) {
    for (const RuleSetting& rule : RuleSettings()) to.*rule.Field = from.*rule.Field;
}

}  // namespace

std::string LessonCaption(int lesson) {
    char caption[96];
    std::snprintf(caption, sizeof caption, LessonText(MORVA_TEXT("Lesson", "レッスン %d / %d")),
                  lesson + 1, static_cast<int>(Lessons().size()));
    return caption;
}

const char* MissCaption() { return LessonText(MORVA_TEXT("Lesson", "もう一度")); }

LessonPlay::LessonPlay(CBoardView& view, GameSettings& settings, Host& host)
    : View(view), Settings(settings), Platform(host) {}

void LessonPlay::Start(int lesson) {
    if (!Current) {
        Held = View.Turns().Save();
        HeldRules = Settings;
        View.SetLesson(this);
    }
    Current = lesson;
    Reached = false;
    const Lesson& shown = Lessons()[static_cast<std::size_t>(lesson)];
    ApplyLessonRules(shown, Settings);
    Position = LessonPosition(shown);
    PutOnBoard(Position);
    // The box opens over the lesson's board, not over the game it replaced.
    View.PaintWindow();
    const std::string text = std::string(LessonText(shown.Title)) + "\n\n" + LessonText(shown.Task);
    Platform.ShowMessageBox(LessonCaption(lesson), text, MessageBoxIcon::Information);
}

void LessonPlay::Leave() {
    if (!Current) return;
    Current.reset();
    View.SetLesson(nullptr);
    CopyRules(HeldRules, Settings);
    View.Resume(Held);
}

void LessonPlay::LessonPositionSettled() {
    // After the goal the lesson waits to be left.
    if (Reached || !Current || View.State().DiceCount == Position.DiceCount) return;
    const Lesson& played = Lessons()[static_cast<std::size_t>(*Current)];
    if (GoalReached(played, View.State())) {
        Reached = true;
        if (OnLessonReached) OnLessonReached(*Current);
        return;
    }
    // The box shows the move on the board; then the board is as the lesson set it, with
    // the die turned as the human had turned it.
    Platform.ShowMessageBox(MissCaption(), LessonText(played.Miss), MessageBoxIcon::Warning);
    GameState again = Position;
    again.NextDie = View.State().At(PlacedCell().X, PlacedCell().Y);
    PutOnBoard(again);
}

Cell LessonPlay::PlacedCell() const {
    for (int y = 0; y < LessonBoardSide; ++y) {
        for (int x = 0; x < LessonBoardSide; ++x) {
            if (Position.At(x, y).Owner == NoOwner && View.State().At(x, y).Owner != NoOwner) {
                return {x, y};
            }
        }
    }
    return {};
}

void LessonPlay::PutOnBoard(const GameState& position) {
    // As a game of its own that starts there: nothing to take back, no hint taken.
    SavedGame lesson;
    lesson.Rules = Settings;
    lesson.Start = position;
    lesson.Game = position;
    lesson.RandomState = Held.RandomState;
    View.Resume(lesson);
}

}  // namespace morva
