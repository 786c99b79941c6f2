// command_line_test.cpp: the morva program's command line read into its action and
// language, and what it prints on which stream with which exit status.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace morva {
namespace {

using enum CommandAction;

// Runs command lines through the parser and its reply, and checks the action, language, output
// stream and exit status of each. The main test is a table: a row's words go through Parse, the
// result through ReplyTo, and both are compared with the row. The other tests hold the printed
// texts to each other and to the parser: the usage must name the options taken, the help must
// contain the usage, and lines must fit a terminal. The helpers build an argument list and split
// or measure text.
enum class Stream { None, Out, Err };

// The tests use these paths only as text to be found in the help.
const HelpFiles SomeFiles{"/opt/games/morva/MORVA.INI", "/home/player/.config/morva/options.ini"};

// The first entry fills the program name's place, so no words at all gives a count of 1. The
// pointers borrow from words, which outlives the call. No null pointer closes the list, so the
// parser has to go by the count.
CommandLine Parse(const std::vector<std::string>& words) {
    std::vector<const char*> argv = {"morva"};
    for (const std::string& word : words) argv.push_back(word.c_str());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

// The brackets keep word boundaries visible in a failure's trace: "[--lang][en]" is two words,
// "[--lang=en]" one.
std::string Joined(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& word : words) joined += "[" + word + "]";
    return joined.empty() ? "(nothing)" : joined;
}

// A closing newline adds no empty line at the end, while blank lines inside the text are kept as
// empty strings.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Columns on a terminal: the code points, as the texts hold no wide characters.
size_t Columns(const std::string& line) {
    // Counts the bytes that are not UTF-8 continuation bytes, those of the form 10xxxxxx. "é" is
    // C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not, giving one column.
    size_t columns = 0;
    for (const char c : line) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return columns;
}

TEST(CommandLine, EachLineGivesItsActionLanguageStreamAndStatus) {
    // Lang is empty when the line settles no language. Named comes last with a default so that
    // rows without an error can leave it out.
    struct Case {
        std::vector<std::string> Words;
        CommandAction Action;
        std::optional<Language> Lang;
        Stream Printed;
        int Status;
        std::string Named = {};  // what a misuse's error must quote
    };
    constexpr auto Ja = Language::Japanese;
    constexpr auto En = Language::English;
    // Shortens the Lang column only; the stream's None is a different thing and stays qualified.
    constexpr auto None = std::nullopt;
    // When --lang is repeated the last one wins, but a misuse leaves the language empty even after
    // a valid --lang en. In the quoted words each control character becomes one question mark,
    // also a C1 control of two bytes: C2 9B gives one. Some literals are split after a hex escape
    // because the escape would otherwise take in the following hex digit, as "\x7f" followed by
    // "b" would.
    const Case cases[] = {
        {{}, Play, None, Stream::None, 0},
        {{"--lang", "ja"}, Play, Ja, Stream::None, 0},
        {{"--lang", "en"}, Play, En, Stream::None, 0},
        {{"--lang=en"}, Play, En, Stream::None, 0},
        {{"--lang=ja", "--lang", "en"}, Play, En, Stream::None, 0},
        {{"--lang", "en", "--lang=ja"}, Play, Ja, Stream::None, 0},
        // Qt's options and their values are Qt's, even a value that looks like an option.
        {{"-display", ":5"}, Play, None, Stream::None, 0},
        {{"--display", ":5"}, Play, None, Stream::None, 0},
        {{"-platform", "offscreen", "--lang", "en"}, Play, En, Stream::None, 0},
        {{"--platform", "xcb"}, Play, None, Stream::None, 0},
        {{"-display", "--help"}, Play, None, Stream::None, 0},
        {{"--help"}, Help, None, Stream::Out, 0},
        {{"-h"}, Help, None, Stream::Out, 0},
        {{"--lang", "en", "--help"}, Help, En, Stream::Out, 0},
        {{"--version", "--help"}, Help, None, Stream::Out, 0},
        {{"--version"}, Version, None, Stream::Out, 0},
        {{"-platform", "xcb", "--version"}, Version, None, Stream::Out, 0},
        // Misuses win over --help and --version wherever they stand.
        {{"--bogus"}, Misuse, None, Stream::Err, 2, "'--bogus'"},
        {{"-x"}, Misuse, None, Stream::Err, 2, "'-x'"},
        {{"-"}, Misuse, None, Stream::Err, 2, "'-'"},
        {{"--"}, Misuse, None, Stream::Err, 2, "'--'"},
        {{"--help=yes"}, Misuse, None, Stream::Err, 2, "'--help=yes'"},
        {{"-style", "fusion"}, Misuse, None, Stream::Err, 2, "'-style'"},
        {{"-platform=xcb"}, Misuse, None, Stream::Err, 2, "'-platform=xcb'"},
        {{"game.txt"}, Misuse, None, Stream::Err, 2, "argument 'game.txt'"},
        {{"--help", "game.txt"}, Misuse, None, Stream::Err, 2, "'game.txt'"},
        {{"--version", "--bogus"}, Misuse, None, Stream::Err, 2, "'--bogus'"},
        {{"--lang"}, Misuse, None, Stream::Err, 2, "--lang needs a value"},
        {{"--lang", "fr"}, Misuse, None, Stream::Err, 2, "--lang must be ja or en, not 'fr'"},
        {{"--lang=fr"}, Misuse, None, Stream::Err, 2, "not 'fr'"},
        {{"--lang="}, Misuse, None, Stream::Err, 2, "not ''"},
        {{"--lang", "JA"}, Misuse, None, Stream::Err, 2, "not 'JA'"},
        {{"--lang", "--help"}, Misuse, None, Stream::Err, 2, "not '--help'"},
        {{"--lang", "en", "--lang", "fr"}, Misuse, None, Stream::Err, 2, "not 'fr'"},
        {{"--help", "--lang", "fr"}, Misuse, None, Stream::Err, 2, "not 'fr'"},
        {{"-display"}, Misuse, None, Stream::Err, 2, "-display needs a value"},
        {{"--platform"}, Misuse, None, Stream::Err, 2, "--platform needs a value"},
        // A control character would break the error's one line or steer the terminal;
        // the rest of the word, UTF-8 included, is quoted as it is.
        {{"--a\nb"}, Misuse, None, Stream::Err, 2, "'--a?b'"},
        {{"--a\x7f"
          "b"},
         Misuse,
         None,
         Stream::Err,
         2,
         "'--a?b'"},
        {{"game\x7f.txt"}, Misuse, None, Stream::Err, 2, "argument 'game?.txt'"},
        {{"--lang", "e\x7f"}, Misuse, None, Stream::Err, 2, "not 'e?'"},
        {{"--lang=\x7f"}, Misuse, None, Stream::Err, 2, "not '?'"},
        {{"x\x1b[2J"}, Misuse, None, Stream::Err, 2, "'x?[2J'"},
        {{"a\tb\rc"}, Misuse, None, Stream::Err, 2, "'a?b?c'"},
        {{"\x01z\x1f"}, Misuse, None, Stream::Err, 2, "'?z?'"},
        {{"ゲーム.txt"}, Misuse, None, Stream::Err, 2, "'ゲーム.txt'"},
        // C1 controls in UTF-8 (U+009B is a CSI to many terminals); their neighbours stay.
        {{"x\xc2\x9b"
          "2J"},
         Misuse,
         None,
         Stream::Err,
         2,
         "'x?2J'"},
        {{"\xc2\x80z\xc2\x9f"}, Misuse, None, Stream::Err, 2, "'?z?'"},
        {{"\xc2\xa0\xc2\xa9"}, Misuse, None, Stream::Err, 2, "'\xc2\xa0\xc2\xa9'"},
        {{"a\xc2"}, Misuse, None, Stream::Err, 2, "'a\xc2'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.Words));
        const CommandLine line = Parse(c.Words);
        EXPECT_EQ(line.Action, c.Action);
        EXPECT_EQ(line.Lang, c.Lang);
        const CommandReply reply = ReplyTo(line, SomeFiles);
        EXPECT_EQ(reply.Status, c.Status);
        // Both streams are checked for every row, so text on the wrong stream fails as well as
        // text that is lacking.
        EXPECT_EQ(!reply.Out.empty(), c.Printed == Stream::Out) << reply.Out;
        EXPECT_EQ(!reply.Err.empty(), c.Printed == Stream::Err) << reply.Err;
        if (c.Action != Misuse) continue;
        // One line of the error, then the usage.
        EXPECT_NE(line.Error.find(c.Named), std::string::npos) << line.Error;
        // The bytes are compared unsigned: where char is signed, the bytes of "ゲーム" would be
        // negative and count as below 0x20. Bytes from 0x80 up pass, as quoted UTF-8 needs them.
        EXPECT_TRUE(std::none_of(line.Error.begin(), line.Error.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte < 0x20 || byte == 0x7f;
        })) << line.Error;
        // The byte check above lets C2 9B through, since both its bytes are over 0x7f, so this
        // control is looked for as a pair.
        EXPECT_EQ(line.Error.find("\xc2\x9b"), std::string::npos) << line.Error;
        // Compared whole, so nothing may stand before, between or after the error line and the
        // usage.
        EXPECT_EQ(reply.Err, "morva: " + line.Error + "\n" + UsageText());
    }
}

// The table only checks that something is printed; here the contents are compared, and the version
// line is pinned to its exact form with one newline.
TEST(CommandLine, HelpAndVersionPrintTheirOwnTexts) {
    EXPECT_EQ(ReplyTo(Parse({"--help"}), SomeFiles).Out, HelpText(SomeFiles));
    EXPECT_EQ(ReplyTo(Parse({"--version"}), SomeFiles).Out, VersionLine());
    EXPECT_EQ(VersionLine(), std::string("MORVA ") + MORVA_VERSION + "\n");
}

TEST(CommandLine, UsageNamesEveryOptionTheParserTakes) {
    struct Case {
        std::string Option;
        // Needed because an option such as -display without its value is itself a misuse.
        std::string Value;  // empty for an option without one
    };
    const Case cases[] = {
        {"-h", ""},        {"--help", ""},      {"--version", ""},
        {"--lang", "ja"},  {"-display", ":1"},  {"-platform", "xcb"},
        {"--lang=en", ""}, {"--display", ":1"}, {"--platform", "xcb"},
    };
    const std::string usage = UsageText();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Option);
        std::vector<std::string> words = {c.Option};
        if (!c.Value.empty()) words.push_back(c.Value);
        // Shows that the parser really takes the option, so the list cannot demand usage text for
        // one it refuses.
        EXPECT_NE(Parse(words).Action, Misuse);
        // The two-dash forms of Qt's options are named once for both.
        const bool twoDashQt = c.Option == "--display" || c.Option == "--platform";
        // Dropping one dash turns "--display" into "-display", the form looked for in the usage.
        const std::string named = twoDashQt ? c.Option.substr(1) : c.Option;
        EXPECT_NE(usage.find(named), std::string::npos) << usage;
    }
    // Since the two-dash forms are not looked for by name, the usage must mention them in these
    // words.
    EXPECT_NE(usage.find("two dashes"), std::string::npos) << usage;
}

TEST(CommandLine, HelpHoldsTheUsageAndNamesTheFiles) {
    const std::vector<std::string> help = LinesOf(HelpText(SomeFiles));
    // Every line of the usage, in its order, then each file on a line of its own.
    size_t next = 0;
    // The position in the help only moves forward, so the usage's lines must come in the same
    // order, though other lines may stand between them. Stepping past each match makes a repeated
    // usage line need its own line in the help.
    for (const std::string& line : LinesOf(UsageText())) {
        while (next < help.size() && help[next] != line) ++next;
        // Stops the test at the first lacking line: the search has then reached the end, and every
        // later line would fail too.
        ASSERT_LT(next, help.size()) << "the help lacks the usage's line '" << line << "'";
        ++next;
    }
    for (const std::filesystem::path& file : {SomeFiles.Settings, SomeFiles.Options}) {
        // Matches a whole line, two spaces and then the path, so a path within a sentence does not
        // count.
        EXPECT_NE(std::find(help.begin(), help.end(), "  " + file.string()), help.end()) << file;
    }
}

// Measured in columns rather than bytes, so a character of several bytes does not make a line seem
// too long.
TEST(CommandLine, TextsFitEightyColumns) {
    for (const std::string& text : {UsageText(), HelpText(SomeFiles)}) {
        for (const std::string& line : LinesOf(text)) EXPECT_LE(Columns(line), 80u) << line;
    }
}

}  // namespace
}  // namespace morva
