// program_options_test.cpp: options.ini shared by two windows — each save writes only the
// keys its run changed, so one window's choice does not undo the other's.
#include "app/program_options.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "window/lessons.h"

namespace morva {
namespace {

// The options read from a file of its own holding `text`: QSettings keeps what it read of
// a file while the file's size and time stay the same, and "8" rewritten as "9" within one
// second keeps both, so each case gets a new file.
ProgramOptions ReadFromOwnFile(const QTemporaryDir& scratch, const QString& name,
                               const QByteArray& text) {
    const QString written = scratch.filePath(name);
    QFile file(written);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    return LoadProgramOptions(written);
}

TEST(SaveProgramOptions, TwoRunsEachKeepTheirOwnChange) {
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("options.ini"));
    const ProgramOptions start = LoadProgramOptions(file);
    // Both runs read the same file, then each changes a different option.
    ProgramOptions first = start;
    first.ShowAcceptedCells = true;
    ProgramOptions second = start;
    second.ZoomChoice = 2;
    second.TextLanguage = Language::English;
    ASSERT_TRUE(SaveProgramOptions(file, first, start));
    ASSERT_TRUE(SaveProgramOptions(file, second, start));

    const ProgramOptions kept = LoadProgramOptions(file);
    EXPECT_TRUE(kept.ShowAcceptedCells);
    EXPECT_EQ(kept.ZoomChoice, 2);
    EXPECT_EQ(kept.TextLanguage, Language::English);
    EXPECT_FALSE(kept.KeepUnfinishedGame);

    // A save that changed nothing leaves the file's choices.
    ASSERT_TRUE(SaveProgramOptions(file, start, start));
    EXPECT_EQ(LoadProgramOptions(file), kept);
}

TEST(LessonsFinished, AreKeptAndReadBackOnlyWithinTheLessons) {
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("options.ini"));
    ProgramOptions finished;
    finished.LessonsFinished = 3;
    ASSERT_TRUE(SaveProgramOptions(file, finished, {}));
    EXPECT_EQ(LoadProgramOptions(file).LessonsFinished, 3);

    const int count = static_cast<int>(Lessons().size());
    struct Case {
        QByteArray Value;
        int Read;
    };
    const Case cases[] = {
        {QByteArray::number(count), count},
        {QByteArray::number(count + 1), 0},
        {"-1", 0},
        {"two", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        const ProgramOptions read =
            ReadFromOwnFile(scratch, QStringLiteral("lessons-%1.ini").arg(c.Value),
                            "[Tutorial]\nLessonsFinished=" + c.Value + "\n");
        EXPECT_EQ(read.LessonsFinished, c.Read) << c.Value.constData();
    }
}

// The grade of 最強 is the highest on a fresh start, kept as chosen, and a value outside
// the grades reads as the highest.
TEST(ExpertGrade, IsKeptAndReadBackOnlyWithinTheGrades) {
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("options.ini"));
    EXPECT_EQ(LoadProgramOptions(file).ExpertGrade, HighestGrade);
    ProgramOptions chosen;
    chosen.ExpertGrade = 2;
    ASSERT_TRUE(SaveProgramOptions(file, chosen, {}));
    EXPECT_EQ(LoadProgramOptions(file).ExpertGrade, 2);

    struct Case {
        QByteArray Value;
        int Read;
    };
    const Case cases[] = {
        {"1", 1},
        {"three", HighestGrade},
        {"2", 2},
        {"06", HighestGrade},
        {"4", 4},
        {"-1", HighestGrade},
        {"0", HighestGrade},
        {"15", HighestGrade},
        {"5", HighestGrade},
    };
    for (const Case& c : cases) {
        const ProgramOptions read =
            ReadFromOwnFile(scratch, QStringLiteral("grade-%1.ini").arg(c.Value),
                            "[Play]\nExpertGrade=" + c.Value + "\n");
        EXPECT_EQ(read.ExpertGrade, c.Read) << c.Value.constData();
    }
}

}  // namespace
}  // namespace morva
