// file_writer_test.cpp: the thread that replaces files — on a thread of its own, in the
// order asked with the latest contents of a file winning over contents not yet written,
// everything asked written before it ends, and a failed replace reported with its errno.
#include "platform/file_writer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "scratch_directory.h"

namespace morva {
namespace {

using test::ReadBytes;
using FileWriting = test::ScratchDirectoryTest;

// A replace that writes down what it is asked and, while held, waits inside the first
// replace until let go, so that the test can queue behind it.
class HeldReplace {
public:
    FileWriter::Replace Function() {
        return [this](const std::filesystem::path& path, std::string_view contents) {
            std::unique_lock<std::mutex> hold(Lock);
            Done.emplace_back(path.filename().string(), std::string(contents));
            Threads.push_back(std::this_thread::get_id());
            Changed.notify_all();
            Changed.wait(hold, [this] { return !Held; });
            return true;
        };
    }

    // Waits until `count` replaces have begun.
    void WaitForStarted(size_t count) {
        std::unique_lock<std::mutex> hold(Lock);
        Changed.wait(hold, [&] { return Done.size() >= count; });
    }

    void LetGo() {
        const std::lock_guard<std::mutex> hold(Lock);
        Held = false;
        Changed.notify_all();
    }

    std::vector<std::pair<std::string, std::string>> Done;
    std::vector<std::thread::id> Threads;

private:
    std::mutex Lock;
    std::condition_variable Changed;
    bool Held = true;
};

FileWriter::Contents Text(std::string text) {
    return [text = std::move(text)] { return text; };
}

TEST(FileWriter, WritesInTheOrderAskedTheLatestContentsOfAFileWinning) {
    HeldReplace replace;
    FileWriter writer(replace.Function());
    writer.Write("A", Text("a1"));
    replace.WaitForStarted(1);
    // Behind the replace under way: B, then A twice, then B again.
    writer.Write("B", Text("b1"));
    writer.Write("A", Text("a2"));
    writer.Write("A", Text("a3"));
    writer.Write("B", Text("b2"));
    writer.Write("C", Text("c1"));
    replace.LetGo();
    writer.Drain();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"A", "a1"}, {"A", "a3"}, {"B", "b2"}, {"C", "c1"}};
    EXPECT_EQ(replace.Done, expected);
    for (std::thread::id thread : replace.Threads) EXPECT_NE(thread, std::this_thread::get_id());
}

TEST(FileWriter, MakesTheContentsOnItsOwnThreadOnlyForWhatIsWritten) {
    HeldReplace replace;
    FileWriter writer(replace.Function());
    std::vector<std::thread::id> madeOn;
    std::mutex lock;
    const auto made = [&](std::string text) {
        return [&, text = std::move(text)] {
            const std::lock_guard<std::mutex> hold(lock);
            madeOn.push_back(std::this_thread::get_id());
            return text;
        };
    };
    writer.Write("A", made("a1"));
    replace.WaitForStarted(1);
    writer.Write("A", made("dropped"));
    writer.Write("A", made("a2"));
    replace.LetGo();
    writer.Drain();
    ASSERT_EQ(madeOn.size(), 2u) << "the dropped contents were never made";
    for (std::thread::id thread : madeOn) EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_EQ(replace.Done.back().second, "a2");
}

TEST_F(FileWriting, EverythingAskedIsWrittenBeforeTheWriterEnds) {
    std::vector<std::filesystem::path> files;
    {
        FileWriter writer;
        for (int i = 0; i < 20; ++i) {
            files.push_back(Dir / ("file" + std::to_string(i % 5)));
            writer.Write(files.back(), Text(std::string(1000 * (i + 1), 'x') + std::to_string(i)));
        }
    }
    for (int i = 15; i < 20; ++i) {
        EXPECT_EQ(ReadBytes(files[i]), std::string(1000 * (i + 1), 'x') + std::to_string(i));
    }
}

TEST_F(FileWriting, AFailedReplaceIsReportedWithItsErrorAndTheNextGoesOn) {
    ASSERT_TRUE(test::WriteBytes(Dir / "plain", "a file, not a folder\n"));
    FileWriter writer;
    std::mutex lock;
    std::vector<int> errors;
    const auto failed = [&](int error) {
        const std::lock_guard<std::mutex> hold(lock);
        errors.push_back(error);
    };
    writer.Write(Dir / "plain" / "MORVA.INI", Text("lost\n"), failed);
    writer.Write(File, Text("kept\n"), failed);
    writer.Drain();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0], 0);
    EXPECT_EQ(ReadBytes(File), "kept\n");
}

}  // namespace
}  // namespace morva
