// settings_fuzz.cpp: libFuzzer's entry for the settings reader. Each input is read as the
// whole of MORVA.INI into default settings, which must then hold only admissible values and
// survive being written and read again unchanged. A failed check names itself on standard
// error and aborts, which libFuzzer reports as a crash and keeps the input of.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "admissible_settings.h"
#include "settings/game_settings.h"
#include "settings/settings_file.h"

namespace {

[[noreturn]] void Fail(const char* check, const std::string& detail) {
    std::fprintf(stderr, "settings_fuzz: %s: %s\n", check, detail.c_str());
    std::abort();
}

// Read from memory through the same code as a file on disk; fmemopen's stream in "r" mode
// gives every byte, NULs included, as a file's would.
morva::GameSettings ReadFromMemory(const void* data, size_t size) {
    // fmemopen wants a buffer even for no bytes.
    static char noBytes = 0;
    void* buffer = size == 0 ? &noBytes : const_cast<void*>(data);
    std::FILE* file = fmemopen(buffer, size, "r");
    if (file == nullptr) Fail("fmemopen", "cannot open the input as a stream");
    morva::GameSettings settings;
    morva::ReadSettings(settings, file);
    std::fclose(file);
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const morva::GameSettings loaded = ReadFromMemory(data, size);
    if (const std::string field = morva::FindInadmissible(loaded); !field.empty()) {
        Fail("inadmissible after reading the input", field);
    }

    const std::string written = morva::FormatSettings(loaded);
    const morva::GameSettings reloaded = ReadFromMemory(written.data(), written.size());
    if (!(reloaded == loaded)) {
        Fail("the written text reads back as other settings", written);
    }
    const std::string rewritten = morva::FormatSettings(reloaded);
    if (rewritten != written) {
        Fail("writing the settings read back gives another text", written + "---\n" + rewritten);
    }
    return 0;
}
