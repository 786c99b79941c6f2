// scratch_directory.h: a fixture that gives each test a fresh temporary directory, and the
// small file helpers the platform file tests share.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace morva::test {

namespace fs = std::filesystem;

inline ::testing::AssertionResult WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (out.good()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "could not write " << path;
}

inline std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::vector<std::string> NamesIn(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(directory)) {
        names.push_back(item.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class ScratchDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "morva-platform-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        Dir = pattern;
        File = Dir / "MORVA.INI";
    }

    void TearDown() override {
        // A test may have taken write permission away; give it back so the tree can go.
        std::error_code ignored;
        for (const auto& item : fs::recursive_directory_iterator(Dir, ignored)) {
            if (item.is_directory(ignored)) ::chmod(item.path().c_str(), 0755);
        }
        ::chmod(Dir.c_str(), 0755);
        fs::remove_all(Dir, ignored);
    }

    fs::path Dir;
    fs::path File;
};

}  // namespace morva::test
