// language.cpp: the built-in translation through QTranslator, and the game's own lookup of
// its drawn texts through it.
#include "app/language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/game_text.h"

namespace morva {
namespace {

// lrelease builds it from translations/morva_en.ts into the program's resources.
const QString EnglishCatalogue = QStringLiteral(":/i18n/morva_en.qm");

QTranslator& Translator() {
    static QTranslator translator;
    return translator;
}

// The engine and the panels keep the pointers they are given, so every translation made
// stays stored for the rest of the run, under its language too.
const char* TranslateThroughQt(const char* context, const char* source) {
    static std::mutex guard;
    static std::unordered_map<std::string, std::string> made;
    const std::lock_guard lock(guard);
    std::string key = Translator().language().toStdString();
    key.append(1, '\x1f').append(context).append(1, '\x1f').append(source);
    auto found = made.find(key);
    if (found == made.end()) {
        const QByteArray text = QCoreApplication::translate(context, source).toUtf8();
        found = made.emplace(std::move(key), std::string(text.constData(), text.size())).first;
    }
    return found->second.c_str();
}

}  // namespace

bool InstallLanguage(Language language) {
    QTranslator& translator = Translator();
    QCoreApplication::removeTranslator(&translator);
    SetTextTranslator(nullptr);
    if (language == Language::Japanese) return true;
    if (!translator.load(EnglishCatalogue)) return false;
    QCoreApplication::installTranslator(&translator);
    SetTextTranslator(&TranslateThroughQt);
    return true;
}

}  // namespace morva
