// file_writer.cpp: one thread that takes the replaces in turn; the caller only queues.
#include "platform/file_writer.h"

#include <algorithm>
#include <cerrno>

#include "platform/file_replace.h"

namespace morva {

// Runs queued jobs one at a time on a single worker thread. Write wraps a replace in a job and
// hands it to Do, which drops a waiting job for the same path, appends the new one and wakes Run.
// Lock guards Waiting, Busy and Stopping; Changed serves both the worker and callers of Drain, so
// every wake-up goes to all waiters.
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
    Task replace = [this, path, contents = std::move(contents), failed = std::move(failed)] {
        const bool written = ReplaceContents(path, contents());
        // Taken straight after the replace, since later library calls on this thread may change
        // errno.
        const int error = errno;
        if (!written && failed) failed(error);
    };
    Do(std::move(path), std::move(replace));
}

void FileWriter::Do(std::filesystem::path path, Task task) {
    {
        const std::lock_guard<std::mutex> hold(Lock);
        // A job already running has left Waiting, so it finishes and the new one follows it.
        std::erase_if(Waiting, [&](const Job& job) { return job.Path == path; });
        Waiting.push_back({std::move(path), std::move(task)});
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
        // Set under the lock that emptied the queue, so Drain cannot return while this job still
        // runs.
        Busy = true;
        hold.unlock();
        job.Work();
        hold.lock();
        Busy = false;
        Changed.notify_all();
    }
}

}  // namespace morva
