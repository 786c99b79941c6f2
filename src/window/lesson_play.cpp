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
    std::snprintf(caption, sizeof caption, LessonText(MORVA_TEXT("Lesson", "レッスン %d / %d")), lesson + 1,
                  static_cast<int>(Lessons().size()));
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
    const GameState position = LessonPosition(shown);
    DiceAtStart = position.DiceCount;
    View.SetPosition(position);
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
    // The move taken back settles too, and after the goal the lesson waits to be left.
    if (TakingBack || Reached || !Current) return;
    if (View.State().DiceCount == DiceAtStart) return;
    const Lesson& played = Lessons()[static_cast<std::size_t>(*Current)];
    if (GoalReached(played, View.State())) {
        Reached = true;
        if (OnLessonReached) OnLessonReached(*Current);
        return;
    }
    // The box shows the move on the board; then the board is as the lesson set it.
    Platform.ShowMessageBox(MissCaption(), LessonText(played.Miss), MessageBoxIcon::Warning);
    TakingBack = true;
    View.Undo();
    TakingBack = false;
}

}  // namespace morva
