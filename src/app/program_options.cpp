// program_options.cpp: the options file through QSettings, in its INI format.
#include "app/program_options.h"

#include <QSettings>

#include "platform/picture_zoom.h"

namespace morva {
namespace {

const QString ZoomKey = QStringLiteral("Window/Zoom");
const QString AcceptedCellsKey = QStringLiteral("Play/ShowAcceptedCells");
const QString CapturePreviewKey = QStringLiteral("Play/ShowCapturePreview");
const QString KeepGameKey = QStringLiteral("Play/KeepUnfinishedGame");
const QString FastAnimationKey = QStringLiteral("Play/FastAnimation");
const QString LanguageKey = QStringLiteral("Window/Language");

// A flag reads true only from "true" or 1; anything else keeps the default, off.
bool ReadFlag(const QSettings& stored, const QString& key) {
    const QString text = stored.value(key).toString().trimmed().toLower();
    return text == QStringLiteral("true") || text == QStringLiteral("1");
}

}  // namespace

QString DefaultOptionsFile() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("morva"),
                     QStringLiteral("options"))
        .fileName();
}

ProgramOptions LoadProgramOptions(const QString& file) {
    const QSettings stored(file, QSettings::IniFormat);
    ProgramOptions options;
    bool isNumber = false;
    const int zoom = stored.value(ZoomKey).toInt(&isNumber);
    if (isNumber && zoom >= 0 && zoom <= MaxZoom) options.ZoomChoice = zoom;
    options.ShowAcceptedCells = ReadFlag(stored, AcceptedCellsKey);
    options.ShowCapturePreview = ReadFlag(stored, CapturePreviewKey);
    options.KeepUnfinishedGame = ReadFlag(stored, KeepGameKey);
    options.FastAnimation = ReadFlag(stored, FastAnimationKey);
    const std::optional<Language> language =
        LanguageFromCode(stored.value(LanguageKey).toString().trimmed().toStdString());
    if (language) options.TextLanguage = *language;
    return options;
}

bool SaveProgramOptions(const QString& file, const ProgramOptions& options) {
    QSettings stored(file, QSettings::IniFormat);
    stored.setValue(ZoomKey, options.ZoomChoice);
    stored.setValue(AcceptedCellsKey, options.ShowAcceptedCells);
    stored.setValue(CapturePreviewKey, options.ShowCapturePreview);
    stored.setValue(KeepGameKey, options.KeepUnfinishedGame);
    stored.setValue(FastAnimationKey, options.FastAnimation);
    stored.setValue(LanguageKey, QString::fromLatin1(LanguageCode(options.TextLanguage)));
    stored.sync();
    return stored.status() == QSettings::NoError;
}

}  // namespace morva
