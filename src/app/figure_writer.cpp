// figure_writer.cpp: morva-rule-figures, which writes the help's pictures of the rules as
// PNG files, for the README and a look by eye — usage:
//   morva-rule-figures ja|en ZOOM FOLDER [NAME ...]
// writes FOLDER/NAME.png for each figure named, or for every figure.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/help_figures.h"
#include "app/language.h"
#include "window/rule_figures.h"

int main(int argc, char** argv) {
    using namespace morva;
    if (argc < 4) {
        std::fprintf(stderr, "usage: morva-rule-figures ja|en ZOOM FOLDER [NAME ...]\n");
        return 2;
    }
    const std::optional<Language> language = LanguageFromCode(argv[1]);
    const int zoom = std::atoi(argv[2]);
    if (!language || zoom < 1 || zoom > 4) {
        std::fprintf(stderr, "morva-rule-figures: the language is ja or en, the zoom 1 to 4\n");
        return 2;
    }
    // The label font needs the GUI application; no window is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!InstallLanguage(*language)) {
        std::fprintf(stderr, "morva-rule-figures: the translation did not load\n");
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[3]));
    std::vector<const RuleFigure*> figures;
    for (int i = 4; i < argc; ++i) figures.push_back(&FigureNamed(argv[i]));
    if (figures.empty()) {
        for (const RuleFigure& figure : RuleFigures()) figures.push_back(&figure);
    }
    for (const RuleFigure* figure : figures) {
        const QString file = folder.filePath(QString::fromLatin1(figure->Name) + ".png");
        if (!RuleFigureImage(*figure, zoom).save(file)) {
            std::fprintf(stderr, "morva-rule-figures: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
