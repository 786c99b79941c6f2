// program_options.cpp: the options file through QSettings, in its INI format.
#include "app/program_options.h"

#include <QSettings>
#include <QStandardPaths>

#include "computer/expert_player.h"
#include "platform/file_aside.h"
#include "platform/picture_zoom.h"
#include "window/lessons.h"

namespace morva {
namespace {

// Loads and saves the player's options as keys of an INI file. Both directions first ask
// OptionsFileProblem about the file and make no QSettings object when it names a problem. Loading
// begins with the defaults in ProgramOptions and takes a stored number only if it parses and lies
// in its range. Saving sets just the keys whose fields differ between two sets of options. Both
// share the key names below, so renaming one loses the choice already stored under the old name.
const QString ZoomKey = QStringLiteral("Window/Zoom");
const QString AcceptedCellsKey = QStringLiteral("Play/ShowAcceptedCells");
const QString CapturePreviewKey = QStringLiteral("Play/ShowCapturePreview");
const QString KeepGameKey = QStringLiteral("Play/KeepUnfinishedGame");
const QString FastAnimationKey = QStringLiteral("Play/FastAnimation");
const QString AskKey = QStringLiteral("Play/AskBeforeAbandoning");
const QString LanguageKey = QStringLiteral("Window/Language");
const QString ProgressKey = QStringLiteral("Play/ShowProgress");
const QString FinalBoardKey = QStringLiteral("Play/KeepFinalBoard");
const QString LessonsKey = QStringLiteral("Tutorial/LessonsFinished");
const QString OutlineKey = QStringLiteral("Play/OutlineRedDice");
const QString GradeKey = QStringLiteral("Play/ExpertGrade");
const QString OpponentKey = QStringLiteral("Play/Opponent");
const QString WhiteLevelKey = QStringLiteral("Play/WhiteLevel");

// A number of the key within low..high, else the default.
void ReadChoice(const QSettings& stored, const QString& key, int low, int high, int& choice) {
    // A missing key and text that is no number both make toInt report false, so choice keeps what
    // the caller put in it. With the range 0 to 2, a stored 3 is dropped in the same way.
    bool isNumber = false;
    const int value = stored.value(key).toInt(&isNumber);
    if (isNumber && value >= low && value <= high) choice = value;
}

// A flag reads true only from "true" or 1; anything else keeps the default, off.
bool ReadFlag(const QSettings& stored, const QString& key) {
    // QSettings writes a bool to an INI file as the word true or false; trimming and lower case
    // also let a hand-typed True through. The callers assign the result even when the key is
    // missing, so a flag whose default was on would be switched off here.
    const QString text = stored.value(key).toString().trimmed().toLower();
    return text == QStringLiteral("true") || text == QStringLiteral("1");
}

// QSettings blocks for ever on a FIFO and reads a device: it is only ever pointed at a
// regular file or at none. Empty when it may be; otherwise why not.
std::string OptionsFileProblem(const QString& file) {
    const OpenedFile opened(file.toStdString());
    return OpeningProblem(opened.Result(), opened.Error());
}

}  // namespace

Players PlayersOf(const ProgramOptions& options) {
    Players players;
    // Opponent 0 leaves both flags false, and 1 and 2 set one each, so the two are not true
    // together.
    players.BothPeople = options.Opponent == 1;
    players.BothComputers = options.Opponent == 2;
    players.WhiteLevel = options.WhiteLevel;
    return players;
}

QString DefaultOptionsFile() {
    // QSettings' own user scope on this desktop, without the read of the file that a
    // QSettings object would make.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/morva/options.ini");
}

ProgramOptions LoadProgramOptions(const QString& file, std::string* leftAlone) {
    const std::string problem = OptionsFileProblem(file);
    if (!problem.empty()) {
        // Written only when there is a problem: a caller that passes a string must start with it
        // empty to tell the two cases apart.
        if (leftAlone) *leftAlone = problem;
        return {};
    }
    const QSettings stored(file, QSettings::IniFormat);
    ProgramOptions options;
    bool isNumber = false;
    const int zoom = stored.value(ZoomKey).toInt(&isNumber);
    if (isNumber && zoom >= 0 && zoom <= MaxZoom) options.ZoomChoice = zoom;
    options.ShowAcceptedCells = ReadFlag(stored, AcceptedCellsKey);
    options.ShowCapturePreview = ReadFlag(stored, CapturePreviewKey);
    options.KeepUnfinishedGame = ReadFlag(stored, KeepGameKey);
    options.FastAnimation = ReadFlag(stored, FastAnimationKey);
    options.ShowProgress = ReadFlag(stored, ProgressKey);
    options.KeepFinalBoard = ReadFlag(stored, FinalBoardKey);
    options.AskBeforeAbandoning = ReadFlag(stored, AskKey);
    options.OutlineRedDice = ReadFlag(stored, OutlineKey);
    const std::optional<Language> language =
        LanguageFromCode(stored.value(LanguageKey).toString().trimmed().toStdString());
    if (language) options.TextLanguage = *language;
    const int lessons = stored.value(LessonsKey).toInt(&isNumber);
    // This is a count and not an index, so the size itself is allowed: with 5 lessons, 5 means
    // that all are finished and 6 is ignored.
    if (isNumber && lessons >= 0 && lessons <= static_cast<int>(Lessons().size())) {
        options.LessonsFinished = lessons;
    }
    const int grade = stored.value(GradeKey).toInt(&isNumber);
    if (isNumber && grade >= LowestGrade && grade <= HighestGrade) options.ExpertGrade = grade;
    // These ranges repeat the ones noted in ProgramOptions. A new opponent or level has to widen
    // them too, or its stored number would be dropped at the next start.
    ReadChoice(stored, OpponentKey, 0, 2, options.Opponent);
    ReadChoice(stored, WhiteLevelKey, 0, 3, options.WhiteLevel);
    return options;
}

bool SaveProgramOptions(const QString& file, const ProgramOptions& options,
                        const ProgramOptions& before) {
    if (!OptionsFileProblem(file).empty()) return false;
    // QSettings merges the keys set here into the file as it is at sync, under its lock.
    QSettings stored(file, QSettings::IniFormat);
    // The field is a pointer to member, so one lambda serves the int, bool and Language fields. If
    // ZoomChoice is 2 in both options and before, its key is not set, and a 3 that another window
    // has stored meanwhile stays in the file.
    auto change = [&](const QString& key, auto field, auto value) {
        if (options.*field != before.*field) stored.setValue(key, value(options.*field));
    };
    auto same = [](auto value) { return value; };
    change(ZoomKey, &ProgramOptions::ZoomChoice, same);
    change(AcceptedCellsKey, &ProgramOptions::ShowAcceptedCells, same);
    change(CapturePreviewKey, &ProgramOptions::ShowCapturePreview, same);
    change(KeepGameKey, &ProgramOptions::KeepUnfinishedGame, same);
    change(FastAnimationKey, &ProgramOptions::FastAnimation, same);
    change(ProgressKey, &ProgramOptions::ShowProgress, same);
    change(FinalBoardKey, &ProgramOptions::KeepFinalBoard, same);
    change(AskKey, &ProgramOptions::AskBeforeAbandoning, same);
    change(LessonsKey, &ProgramOptions::LessonsFinished, same);
    change(OutlineKey, &ProgramOptions::OutlineRedDice, same);
    change(GradeKey, &ProgramOptions::ExpertGrade, same);
    change(OpponentKey, &ProgramOptions::Opponent, same);
    change(WhiteLevelKey, &ProgramOptions::WhiteLevel, same);
    // The language is stored as its code and not as the enum's number, because loading reads it
    // back through LanguageFromCode.
    change(LanguageKey, &ProgramOptions::TextLanguage,
           [](Language language) { return QString::fromLatin1(LanguageCode(language)); });
    // The write has to happen before status is asked. Left to the destructor, it would come after
    // the result was already decided, and a failure would go unreported.
    stored.sync();
    return stored.status() == QSettings::NoError;
}

}  // namespace morva
