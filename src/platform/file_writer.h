// file_writer.h: files replaced on a thread of their own, so that no move, click or
// dialog waits for a disk — in the order asked, the latest contents of a file winning over
// contents of it not yet written.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace morva {

class FileWriter {
public:
    // Makes the contents, on the writer's thread.
    using Contents = std::function<std::string()>;
    // Hears, on the writer's thread, the errno of a replace that failed.
    using Failure = std::function<void(int error)>;
    // How a file is replaced; ReplaceFile unless a test holds or fails it.
    using Replace = std::function<bool(const std::filesystem::path&, std::string_view)>;

    explicit FileWriter(Replace replace = {});
    // Everything asked is written first.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Queues a replace of `path` behind those asked before; a replace of the same path still
    // waiting is dropped, as the newer contents replace it anyway.
    void Write(std::filesystem::path path, Contents contents, Failure failed = {});
    // Queues work of the writer's own on the file at `path`, in the same order and with the
    // same dropping: a save that must read the file as it is when it writes it.
    using Task = std::function<void()>;
    void Do(std::filesystem::path path, Task task);
    // Returns once every replace asked so far has been done.
    void Drain();

private:
    struct Job {
        std::filesystem::path Path;
        Task Work;
    };

    void Run();

    Replace ReplaceContents;
    std::mutex Lock;
    std::condition_variable Changed;
    std::deque<Job> Waiting;
    bool Busy = false;
    bool Stopping = false;
    // Last, so that it starts once the rest is ready.
    std::thread Worker;
};

}  // namespace morva
