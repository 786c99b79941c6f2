// text_files.h: a whole file read or written as bytes, for the tests of the files the game
// keeps.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace morva::test {

// The file's bytes, or nothing when it cannot be read.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace morva::test
