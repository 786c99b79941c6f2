// unprivileged_rerun.cpp: the copy of this test program, the switch to nobody in a child
// and the reading of its outcome.
#include "unprivileged_rerun.h"

#include <grp.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

// POSIX leaves it to the program to declare this. It must stand outside the namespace to name the
// C library's variable.
extern char** environ;

namespace morva::test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

// The copy's folder is root's, open to all; its scratch folder is nobody's. Both go when
// the run is over.
class RerunFolder {
public:
    // mkdtemp fills in the pattern's last six characters in place. If it fails, Dir stays empty
    // and Ready false, and the destructor removes nothing.
    RerunFolder() {
        std::string pattern = (fs::temp_directory_path() / "morva-as-nobody-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return;
        Dir = pattern;
        std::error_code error;
        // mkdtemp makes the folder with mode 0700, which nobody could not enter; this makes it
        // 0755.
        fs::permissions(Dir,
                        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec,
                        error);
        fs::create_directory(Scratch(), error);
        // /proc/self/exe is the running program. It is copied because nobody may have no way into
        // the folder it was built in.
        fs::copy_file("/proc/self/exe", Program(), error);
        // Root made the scratch folder, so it is handed over for the child to create files in.
        Ready = !error && ::chown(Scratch().c_str(), Nobody, NoGroup) == 0;
    }
    // Runs in the parent alone: the child ends in execve or _exit, and neither runs destructors.
    ~RerunFolder() {
        std::error_code ignored;
        if (!Dir.empty()) fs::remove_all(Dir, ignored);
    }
    RerunFolder(const RerunFolder&) = delete;
    RerunFolder& operator=(const RerunFolder&) = delete;

    fs::path Program() const { return Dir / "test-program"; }
    fs::path Scratch() const { return Dir / "scratch"; }

    fs::path Dir;
    bool Ready = false;
};

}  // namespace

bool RunningAsRoot() { return ::geteuid() == 0; }

::testing::AssertionResult PassesAsUnprivilegedUser() {
    // This is null outside a running test, so the function may be called only from within one.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    RerunFolder folder;
    if (!folder.Ready) {
        return ::testing::AssertionFailure()
               << "no copy of the test program for nobody in " << folder.Dir;
    }

    // Everything the child needs is made before the fork: it only switches and starts.
    const std::string program = folder.Program().string();
    // Colour is off so that the search for the PASSED line below meets no escape codes.
    std::vector<std::string> arguments = {program, "--gtest_filter=" + name, "--gtest_color=no"};
    std::vector<std::string> environment = {"TMPDIR=" + folder.Scratch().string()};
    for (char** entry = environ; *entry != nullptr; ++entry) {
        // The parent's TMPDIR is left out, so the child sees just the one set above.
        if (std::string_view(*entry).starts_with("TMPDIR=")) continue;
        environment.emplace_back(*entry);
    }
    // These hold pointers into the strings above, so arguments and environment must not change
    // from here on. execve needs a null pointer at the end of both.
    std::vector<char*> argv, envp;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    for (std::string& variable : environment) envp.push_back(variable.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    int output[2];
    if (::pipe(output) != 0) return ::testing::AssertionFailure() << "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return ::testing::AssertionFailure() << "no fork";
    if (child == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        ::dup2(output[1], STDERR_FILENO);
        ::close(output[0]);
        ::close(output[1]);
        // The order matters: after setuid the process is no longer root and could change neither
        // its groups nor its gid.
        if (::setgroups(0, nullptr) != 0 || ::setgid(NoGroup) != 0 || ::setuid(Nobody) != 0 ||
            ::geteuid() == 0 || ::chdir(folder.Scratch().c_str()) != 0) {
            ::_exit(126);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(output[1]);
    std::string text;
    char buffer[4096];
    // Reading comes before waitpid, since a child with more output than the pipe holds would block
    // while the parent waited. The loop ends because the parent has closed its own write end.
    for (;;) {
        const ssize_t got = ::read(output[0], buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, static_cast<size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(output[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }

    // A child killed by a signal fails the first check. The message prints the raw wait status, so
    // exit code 126, a failed switch, shows as 126 * 256 = 32256, and 127, a failed start, as
    // 32512.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return ::testing::AssertionFailure()
               << name << " as nobody ended with status " << status << ":\n"
               << text;
    }
    // A skip or a filter that matched nothing passes too, and must not count.
    if (text.find("[  PASSED  ] 1 test.") == std::string::npos) {
        return ::testing::AssertionFailure() << name << " did not run as nobody:\n" << text;
    }
    return ::testing::AssertionSuccess() << text;
}

}  // namespace morva::test
