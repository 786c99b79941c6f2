// program_options.cpp: the options file through QSettings, in its INI format.
#include "app/program_options.h"

#include <QSettings>

#include "platform/picture_zoom.h"

namespace morva {
namespace {

const QString ZoomKey = QStringLiteral("Window/Zoom");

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
    return options;
}

bool SaveProgramOptions(const QString& file, const ProgramOptions& options) {
    QSettings stored(file, QSettings::IniFormat);
    stored.setValue(ZoomKey, options.ZoomChoice);
    stored.sync();
    return stored.status() == QSettings::NoError;
}

}  // namespace morva
