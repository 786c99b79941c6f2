// file_writer.cpp: one thread that takes the replaces in turn; the caller only queues.
#include "platform/file_writer.h"

#include <algorithm>
#include <cerrno>

#include "platform/file_replace.h"

namespace morva {

FileWriter::FileWriter(Replace replace)
    : ReplaceContents(replace ? std::move(replace) : Replace(ReplaceFile)),
      Worker([this] { Run(); }) {}

FileWriter::~FileWriter() {
    {
        const std::lock_guard<std::mutex> hold(Lock);
        Stopping = true;
    }
    Changed.notify_all();
    Worker.join();
}

void FileWriter::Write(std::filesystem::path path, Contents contents, Failure failed) {
    {
        const std::lock_guard<std::mutex> hold(Lock);
        std::erase_if(Waiting, [&](const Job& job) { return job.Path == path; });
        Waiting.push_back({std::move(path), std::move(contents), std::move(failed)});
    }
    Changed.notify_all();
}

void FileWriter::Drain() {
    std::unique_lock<std::mutex> hold(Lock);
    Changed.wait(hold, [this] { return Waiting.empty() && !Busy; });
}

void FileWriter::Run() {
    std::unique_lock<std::mutex> hold(Lock);
    for (;;) {
        Changed.wait(hold, [this] { return !Waiting.empty() || Stopping; });
        // Stopping still writes what waits, so that nothing asked is lost.
        if (Waiting.empty()) return;
        Job job = std::move(Waiting.front());
        Waiting.pop_front();
        Busy = true;
        hold.unlock();
        const bool written = ReplaceContents(job.Path, job.MakeContents());
        const int error = errno;
        if (!written && job.Failed) job.Failed(error);
        hold.lock();
        Busy = false;
        Changed.notify_all();
    }
}

}  // namespace morva
