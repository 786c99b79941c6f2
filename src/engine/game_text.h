// game_text.h: the game's own texts are written in Japanese in the source and shown in the
// player's language. A translation is installed from outside (the shell does it with Qt's
// translator); until then every text is its own Japanese.
#pragma once

namespace morva {

// Marks a text in a table for translation where it is looked up later under `context`.
// The translation tools know this name, as they know Translated.
#define MORVA_TEXT(context, text) text

// The text to show for a Japanese source text in its context. The pointer it gives stays
// valid for the whole run.
using TextTranslator = const char* (*)(const char* context, const char* source);

// Installs the translator; nullptr goes back to the Japanese texts.
void SetTextTranslator(TextTranslator translator);

const char* Translated(const char* context, const char* source);

}  // namespace morva
