// language.h: the language of the game's texts — the Japanese they are written in, or the
// English translation built into the program — installed for Qt's widgets and for the
// texts that the game and its panels draw themselves.
#pragma once

#include <optional>
#include <string_view>

namespace morva {

enum class Language { Japanese, English };

// "ja" or "en", as the command line and the options file spell them.
inline std::optional<Language> LanguageFromCode(std::string_view code) {
    if (code == "ja") return Language::Japanese;
    if (code == "en") return Language::English;
    return std::nullopt;
}

inline const char* LanguageCode(Language language) {
    return language == Language::English ? "en" : "ja";
}

// Makes every text looked up from now on appear in `language`; texts already shown keep
// theirs until drawn again. Needs the application object. False when the translation
// could not be loaded, which leaves the Japanese texts.
bool InstallLanguage(Language language);

}  // namespace morva
