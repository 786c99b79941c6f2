// english_texts_test.cpp: the game in English — the catalogue keeps every conversion and Alt
// letter of the Japanese, the panels' lines stay inside their boxes, the menu bar and the
// message boxes speak English — and the choice of language, kept or for one run.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_bar.h"
#include "app/game_app.h"
#include "app/help_window.h"
#include "app/language.h"
#include "app/main_frame.h"
#include "app/options_dlg.h"
#include "app/resources.h"
#include "engine/end_game.h"
#include "engine/placement_rules.h"
#include "modal_helpers.h"
#include "window/board_view.h"
#include "window/panel_texts.h"
#include "window/progress_texts.h"

namespace morva {
namespace {

// Kana, CJK ideographs, full-width and half-width forms: what no English text contains.
bool HasJapanese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Compared by UTF-16 unit, which is enough since these blocks lie in the first plane. The
        // first range starts at U+3000, so ideographic punctuation such as 、 (U+3001) counts too.
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) ||
            (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// Runs each TEST_P once per language. The installed language outlives a test, so TearDown puts
// Japanese back for whichever test comes next, even when the ASSERT in SetUp has failed.
class InLanguage : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override { ASSERT_TRUE(InstallLanguage(GetParam())); }
    void TearDown() override { InstallLanguage(Language::Japanese); }
};

// The same set-up and restoring for tests whose expected texts are English alone.
class InEnglish : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(InstallLanguage(Language::English)); }
    void TearDown() override { InstallLanguage(Language::Japanese); }
};

// Supplies the suffix of each parameterised test's name, so a failure tells its language.
// googletest accepts letters, digits and underscores there, and the suffixes must differ.
std::string Named(const ::testing::TestParamInfo<Language>& info) {
    return LanguageCode(info.param);
}

INSTANTIATE_TEST_SUITE_P(Languages, InLanguage,
                         ::testing::Values(Language::Japanese, Language::English), Named);

// ---- the catalogue

struct CatalogueEntry {
    QString Context;
    QString Source;
    QString Translation;
    // Stays true unless the translation element carries a type attribute.
    bool Finished = true;
};

// Reads the catalogue as a stream. A context's name comes before its messages, so it is remembered
// and copied into each entry; a message element opens the entry, and the source and translation
// inside it fill the last one. That order is a precondition: back() needs an entry to exist.
std::vector<CatalogueEntry> ReadCatalogue() {
    QFile file(QStringLiteral(MORVA_CATALOGUE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << MORVA_CATALOGUE;
    QXmlStreamReader xml(&file);
    std::vector<CatalogueEntry> entries;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            entries.push_back({context, {}, {}});
        } else if (xml.name() == u"source") {
            entries.back().Source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // The attributes are read first because readElementText moves the reader on to the end
            // tag, where they are gone. Qt marks a translation as unfinished or vanished with this
            // attribute, so a finished one has none.
            entries.back().Finished = xml.attributes().value("type").isEmpty();
            entries.back().Translation = xml.readElementText();
        }
    }
    // atEnd() is also true after a parse error, so a malformed file ends the loop quietly with the
    // entries read so far; this check tells the two endings apart.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

// printf's conversions and Qt's numbered arguments, in order.
QStringList Conversions(const QString& text) {
    // The printf form is tried first: in "%3d of %1" it takes "%3d", then fails on "%1" for want
    // of a d or s, and the second form takes it, giving {"%3d", "%1"}.
    static const QRegularExpression conversion(QStringLiteral("%(?:[-0-9]*[ds]|[0-9]+)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : conversion.globalMatch(text)) {
        found << match.captured();
    }
    return found;
}

// The letter after a single "&", lower case; none without one.
QChar MnemonicLetter(const QString& text) {
    // The bound leaves out a last "&", which has no letter after it.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        // A doubled "&" shows as a plain ampersand. Both are stepped over, or the second would be
        // taken for a mark: "A&&B &C" gives c, not b.
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    // A null QChar, so two texts that both lack an Alt letter compare equal.
    return {};
}

// The conversions a text's caller fills: its source's own, but for the draw's verdict, whose
// caller passes both counts for a translation to name, though the Japanese names none.
QStringList ArgumentsPassed(const CatalogueEntry& entry) {
    if (entry.Context == u"Verdict" && entry.Source == u"引き分けです") return {"%d", "%d"};
    return Conversions(entry.Source);
}

TEST(Catalogue, EveryTranslationKeepsTheConversionsLinesAndAltLettersOfItsSource) {
    const std::vector<CatalogueEntry> entries = ReadCatalogue();
    // With no entries the loop below would check nothing and the test would pass.
    ASSERT_FALSE(entries.empty());
    for (const CatalogueEntry& entry : entries) {
        SCOPED_TRACE((entry.Context + ": " + entry.Source.left(40)).toStdString());
        EXPECT_TRUE(entry.Finished);
        EXPECT_FALSE(entry.Translation.isEmpty());
        EXPECT_FALSE(HasJapanese(entry.Translation) && entry.Context != u"HelpWindow");
        // The panels format their lines with the translation, so a lost or reordered
        // conversion would read the wrong argument.
        EXPECT_EQ(Conversions(entry.Translation), ArgumentsPassed(entry));
        // The accelerator table owns the Alt+letters whatever the language.
        EXPECT_EQ(MnemonicLetter(entry.Translation), MnemonicLetter(entry.Source));
        // The same number of line breaks keeps a text to as many lines as its source. The help
        // text is free to break differently.
        if (entry.Context != u"HelpWindow") {
            EXPECT_EQ(entry.Translation.count(u'\n'), entry.Source.count(u'\n'));
        }
    }
}

// ---- the panels

TEST_P(InLanguage, EveryPanelLineFitsItsBoxAtBothFontHeights) {
    const Font fonts[] = {Font(10), Font(12)};
    for (const Font& font : fonts) {
        SCOPED_TRACE(font.CellHeight());
        // Text may end exactly at Right but not a pixel past it. The lambda takes the font of the
        // current round by reference.
        const auto fits = [&](const PanelLine& line) {
            EXPECT_LE(line.X + font.TextWidth(line.Text), line.Right) << line.Text;
        };
        for (int colour : {White, Red}) {
            for (int computerFirst : {0, 1}) {
                // Two switches in one number: bit 0 is AutoTurn and bit 1 is SetDiceTurn, so 2
                // means SetDiceTurn alone and 3 means both.
                for (int rules : {0, 1, 2, 3}) {
                    for (int level : {0, 1, 2, 3}) {
                        GameState state;
                        state.HumanColour = colour;
                        state.ComputerFirst = computerFirst;
                        GameSettings settings;
                        settings.AutoTurn = rules & 1;
                        settings.SetDiceTurn = rules >> 1;
                        settings.ComputerLevel = level;
                        // Three digits in every tally, to try the lines at a generous length.
                        settings.Versus = settings.Win = settings.Lose = settings.Even = 999;
                        for (const PanelLine& line : InfoPanelLines(state, settings)) fits(line);
                    }
                }
            }
        }
        fits(PreviewLine(400));
        fits(NextDieCaption());
        fits(CheckCaption());
        const PanelLine wait = WaitCaption();
        for (bool undoUsed : {false, true}) {
            // The assisted game's mark stands right-aligned on the wait's row.
            const char* mark = AssistedMark(undoUsed);
            // The mark's left edge is its right edge less its own width. The comparison is strict,
            // so the two texts may not even touch.
            EXPECT_LT(wait.X + font.TextWidth(wait.Text), AssistedMarkRight - font.TextWidth(mark))
                << mark;
        }
    }
}

TEST_P(InLanguage, TheProgressLineFitsAboveTheSmallestBoardWhateverItSays) {
    const Font captionFont(10);
    // The grid of the 12 x 12 board runs from 4 to 401 on the board's surface.
    constexpr int GridLeft = 4;
    constexpr int GridRight = 401;
    constexpr int Gap = 10;
    for (int colour : {White, Red}) {
        // 144 is every cell of the 12 x 12 board, so both counts take three digits at once, the
        // widest they need to be.
        const int counts = captionFont.TextWidth(ProgressCounts(colour, 144, 144));
        for (TurnStatus status :
             {TurnStatus::HumanToMove, TurnStatus::ComputerWaiting, TurnStatus::ComputerThinking,
              TurnStatus::GameOver, TurnStatus::FinalBoardKept}) {
            const char* turn = TurnStatusText(status);
            // The counts and the turn text share 401 - 4 - 10 = 387 pixels.
            EXPECT_LE(GridLeft + counts + Gap + captionFont.TextWidth(turn), GridRight) << turn;
        }
    }
    EXPECT_LE(ProgressLineTop + captionFont.CellHeight(), 11) << "clear of the grid's top line";
}

TEST_P(InLanguage, EveryRefusalWrapsIntoTheRowsOfTheWait) {
    const Font captionFont(10);
    for (Placement refusal :
         {Placement::CornerRefused, Placement::ContactRefused, Placement::MustCaptureRefused}) {
        const std::string text = RefusalMessage(refusal).Text;
        const std::vector<std::string> lines = WrapText(text, captionFont, PreviewWidth);
        for (const std::string& line : lines) {
            EXPECT_LE(captionFont.TextWidth(line), PreviewWidth) << line;
        }
        // The top depends on how many lines there are, so a longer text must be checked at both
        // ends.
        const int top = PreviewLinesTop(lines.size());
        // Only the gaps between lines take a pitch, and the last line adds its full cell height:
        // three lines end at top + 2 * RefusalLinePitch + CellHeight().
        const int bottom =
            top + static_cast<int>(lines.size() - 1) * RefusalLinePitch + captionFont.CellHeight();
        EXPECT_GE(top, PreviewRowsTop) << text;
        EXPECT_LE(bottom, PreviewRowsBottom) << text;
    }
}

// ---- the texts

TEST_F(InEnglish, TheGamesOwnMessagesAreEnglish) {
    const MessageText corner = RefusalMessage(Placement::CornerRefused);
    EXPECT_EQ(corner.Caption, "Error");
    EXPECT_EQ(corner.Text, "The first die cannot go in a corner.");
    EXPECT_EQ(VerdictMessageFor({Outcome::Win, 80, 64}).Text, "You win.\nYou 80, computer 64");
    EXPECT_EQ(VerdictMessageFor({Outcome::Lose, 60, 84}).Text, "You lose.\nYou 60, computer 84");
    // The English draw names both counts although its source has none, the exception that
    // ArgumentsPassed allows for.
    EXPECT_EQ(VerdictMessageFor({Outcome::Draw, 72, 72}).Text, "Draw: you 72, computer 72");
    EXPECT_EQ(VerdictMessageFor({Outcome::Draw, 200, 200}).Caption, "Result");
    // Back in Japanese, the source texts themselves.
    InstallLanguage(Language::Japanese);
    // The same call now gives another text, so messages are looked up when asked for, not kept
    // from the first use.
    EXPECT_EQ(RefusalMessage(Placement::CornerRefused).Text, "最初は角に置けません");
    EXPECT_EQ(VerdictMessageFor({Outcome::Draw, 72, 72}).Text, "引き分けです");
}

TEST_F(InEnglish, TheMenuBarIsEnglishWithTheSameAltLettersAndFitsTheSmallestWindow) {
    GameSettings settings;
    Random random;
    SystemClock clock;
    // A fixed screen size keeps the result independent of the machine's display.
    CMainFrame frame(settings, random, clock, [] { return WholeScreen({1280, 1024}); });
    frame.PreCreateWindow();
    frame.OnCreate();
    auto* bar = dynamic_cast<CommandBar*>(frame.menuWidget());
    ASSERT_NE(bar, nullptr);
    QStringList texts;
    for (QAction* item : bar->actions()) {
        texts << item->text();
        // An item without a menu is a command in itself and has no entries to look through.
        if (item->menu() == nullptr) continue;
        for (QAction* entry : item->menu()->actions()) {
            EXPECT_FALSE(HasJapanese(entry->text())) << entry->text().toStdString();
        }
    }
    // Comparing the whole list also fixes the order and number of the items. The marked letters x,
    // n, r, s, a, h and o are all different.
    EXPECT_EQ(texts, (QStringList{"E&xit", "&New Game", "Sco&res", "&Settings", "&About", "&Help",
                                  "&Options"}));
    EXPECT_LE(bar->sizeHint().width(), ContentSizeNeeded(12).Width);
}

TEST_F(InEnglish, TheHelpWindowIsEnglish) {
    HelpWindow help(nullptr);
    EXPECT_EQ(help.windowTitle(), "MORVA Help");
    // A copy that can be changed, since remove() below edits the string in place.
    QString text = HelpText();
    EXPECT_TRUE(text.contains("How to play MORVA"));
    // The language's own name is the one Japanese word.
    EXPECT_FALSE(HasJapanese(text.remove("言語 / ").remove("日本語")));
}

// ---- the choice

class LanguageChoice : public ::testing::Test {
protected:
    // There is no SetUp to match, because here the application itself installs the language under
    // test.
    void TearDown() override { InstallLanguage(Language::Japanese); }

    std::filesystem::path Ini() const { return directory.filePath("MORVA.INI").toStdString(); }
    QString Options() const { return directory.filePath("options.ini"); }
    // Read from the file's key, not from the running program; a missing key gives an empty string.
    QString StoredCode() const {
        return QSettings(Options(), QSettings::IniFormat).value("Window/Language").toString();
    }
    // The first menu item serves as the probe for the language on show: "E&xit" or "終了(&X)".
    static QString FirstMenuText(CGameApp& app) {
        return app.MainFrame()->menuWidget()->actions().front()->text();
    }
    // Opens the options dialog from the menu and clicks the language's button, then OK.
    static void ChooseInOptions(CGameApp& app, Language language) {
        // The driver has to be in place before the command is sent, since the modal dialog holds
        // up OnCommand until it is closed.
        test::ModalDriver drive([&](QWidget* modal) {
            auto& dialog = *dynamic_cast<TemplateDialog*>(modal);
            // The buttons' ids are consecutive: Japanese is IdcLanguage and English the one after
            // it.
            const int id = IdcLanguage + (language == Language::English ? 1 : 0);
            QTest::mouseClick(static_cast<QAbstractButton*>(dialog.Control(id)), Qt::LeftButton);
            QTest::mouseClick(static_cast<QAbstractButton*>(dialog.Control(IdOk)), Qt::LeftButton);
        });
        app.MainFrame()->OnCommand(IdShowOptions);
    }

    // googletest builds a new fixture for each test, so each starts with an empty directory, which
    // is deleted with it.
    QTemporaryDir directory;
    ScreenAreaSource screen = [] { return WholeScreen({1280, 1024}); };
};

TEST_F(LanguageChoice, TheOptionsFileNamesTheLanguageAndAnythingElseIsJapanese) {
    struct Case {
        const char* File;
        const char* FirstMenuText;
    };
    // The row for "ja" follows the one for "en" in the same process, so it also shows that
    // Japanese replaces an English left installed. An unknown code and an empty one both fall back
    // to Japanese.
    const Case cases[] = {
        {nullptr, "終了(&X)"},
        {"[Window]\nLanguage=en\n", "E&xit"},
        {"[Window]\nLanguage=ja\n", "終了(&X)"},
        {"[Window]\nLanguage=fr\n", "終了(&X)"},
        {"[Window]\nLanguage=\n", "終了(&X)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File ? c.File : "no file");
        // The rows share one directory, so whatever the round before left is cleared first.
        QFile::remove(Options());
        if (c.File != nullptr) {
            // The inner block matters: the file is closed, and its buffer written out, before the
            // application reads it.
            QFile file(Options());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.File);
        }
        CGameApp app(Ini(), screen, Options());
        app.InitInstance();
        EXPECT_EQ(FirstMenuText(app), c.FirstMenuText);
    }
}

TEST_F(LanguageChoice, EnglishChosenInTheOptionsShowsAtOnceAndIsKept) {
    CGameApp app(Ini(), screen, Options());
    app.InitInstance();
    // Help is opened before the choice, so the title checked below belongs to a window that was
    // asked for while the game was still Japanese.
    app.MainFrame()->ShowHelp();
    ChooseInOptions(app, Language::English);
    EXPECT_EQ(FirstMenuText(app), "E&xit");
    EXPECT_EQ(app.MainFrame()->findChild<HelpWindow*>()->windowTitle(), "MORVA Help");
    EXPECT_EQ(StoredCode(), "en");
    // The panels are drawn again in English: the info panel's first line says so.
    EXPECT_EQ(InfoPanelLines(app.MainFrame()->View().State(), app.Settings)
                  .front()
                  .Text.rfind("You: ", 0),
              0u);
    EXPECT_FALSE(std::filesystem::exists(Ini())) << "MORVA.INI has no part in it";

    // A second application on the same files stands in for the next run and has only the options
    // file to learn the choice from.
    CGameApp next(Ini(), screen, Options());
    next.InitInstance();
    EXPECT_EQ(FirstMenuText(next), "E&xit");
    ChooseInOptions(next, Language::Japanese);
    EXPECT_EQ(FirstMenuText(next), "終了(&X)");
    EXPECT_EQ(StoredCode(), "ja");
}

TEST_F(LanguageChoice, TheLanguageOfOneRunIsShownButNotKept) {
    CGameApp app(Ini(), screen, Options());
    // Set before InitInstance, so that the menu is already English when the application has
    // started.
    app.SetLanguageForThisRun(Language::English);
    app.InitInstance();
    EXPECT_EQ(FirstMenuText(app), "E&xit");
    EXPECT_EQ(app.MainFrame()->Options().TextLanguage, Language::English);
    // OK with the language as shown keeps the file's.
    ChooseInOptions(app, Language::English);
    // No options file was written beforehand, so Japanese is the default here. Loading gives the
    // same answer whether the key is missing or "ja".
    EXPECT_EQ(LoadProgramOptions(Options()).TextLanguage, Language::Japanese);
    // A language chosen in the dialog is kept.
    ChooseInOptions(app, Language::Japanese);
    EXPECT_EQ(FirstMenuText(app), "終了(&X)");
    // Unlike the load above, this needs the key itself in the file, so choosing the default
    // language must still write it.
    EXPECT_EQ(StoredCode(), "ja");
}

}  // namespace
}  // namespace morva
