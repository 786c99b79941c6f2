// file_size_limit.h: writes to regular files stop at a few bytes while one lives, as on a
// full disk; the signal such a write would raise is ignored, so the write fails instead.
#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace morva::testing {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &Saved);
        PreviousHandler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = Saved;
        limited.rlim_cur = bytes;
        Applied = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &Saved);
        ::signal(SIGXFSZ, PreviousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool Applied = false;

private:
    rlimit Saved{};
    sighandler_t PreviousHandler = SIG_DFL;
};

}  // namespace morva::testing
