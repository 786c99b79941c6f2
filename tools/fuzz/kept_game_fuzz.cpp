// kept_game_fuzz.cpp: libFuzzer's entry for the kept game's reader. Each input is read as
// the whole of unfinished-game.txt; a game the reader accepts must be one that play leads to
// (FindIllegal, checked apart from the reader), and must be written and read again to the
// same text. A failed check names itself on standard error and aborts, which libFuzzer
// reports as a crash and keeps the input of.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "legal_kept_game.h"
#include "window/saved_game.h"

namespace {

[[noreturn]] void Fail(const char* check, const std::string& detail) {
    std::fprintf(stderr, "kept_game_fuzz: %s: %s\n", check, detail.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const morva::ParsedGame parsed = morva::ParseSavedGame(text);
    if (!parsed.Game) {
        if (parsed.Problem.empty()) Fail("a refusal without a reason", std::string(text));
        return 0;
    }
    if (const std::string problem = morva::FindIllegal(*parsed.Game); !problem.empty()) {
        Fail("an illegal game accepted", problem + "\n" + std::string(text));
    }
    const std::string written = morva::FormatSavedGame(*parsed.Game);
    const morva::ParsedGame again = morva::ParseSavedGame(written);
    if (!again.Game) Fail("the written game is refused", again.Problem + "\n" + written);
    if (morva::FormatSavedGame(*again.Game) != written) {
        Fail("writing the game read back gives another text", written);
    }
    return 0;
}
