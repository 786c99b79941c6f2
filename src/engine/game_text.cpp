// game_text.cpp: the installed translator of the game's texts.
#include "engine/game_text.h"

#include <atomic>

namespace morva {
namespace {

// The search thread never asks for texts; atomic all the same, so that installing a
// language while a game runs is never a data race.
std::atomic<TextTranslator> Installed{nullptr};

}  // namespace

void SetTextTranslator(TextTranslator translator) { Installed.store(translator); }

const char* Translated(const char* context, const char* source) {
    const TextTranslator translator = Installed.load();
    return translator == nullptr ? source : translator(context, source);
}

}  // namespace morva
