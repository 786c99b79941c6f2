// window_probe.cpp: morva-window-probe, one measured start of a board window for
// scripts/bench-window. It starts the program given after "--", watches the X server's
// root window from outside until the program's board shows whole, waits for the program
// to settle, reads its resident memory, moves the pointer over the board through XTest a
// new cell each event, and ends the program with SIGTERM. It prints one line:
//   first_frame_ms F rss_kib R events E program_cpu_us P server_cpu_us S
// P and S are the CPU time over the E events of the program and of the X server: their run
// time from the scheduler's accounts, else utime + stime in clock ticks.
//
// "The board shows whole" is read from a few rows and columns of pixels across the
// program's window: both programs draw the grid in pure green, and the board is up when
// a row and a column each cross as many green lines as the board has lines.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

constexpr unsigned long GridGreen = 0x00FF00;

struct Options {
    int Side = 0;
    int Events = 300;
    int WarmUpEvents = 10;
    pid_t ServerPid = 0;
    int TimeoutSeconds = 60;
    std::vector<char*> Command;
};

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "morva-window-probe: %s\n", message.c_str());
    std::exit(1);
}

void Usage() {
    std::fprintf(stderr,
                 "usage: morva-window-probe --board 12|16|20 [--events N] [--server-pid PID]\n"
                 "                          [--timeout SECONDS] -- PROGRAM [ARGUMENT]...\n");
    std::exit(2);
}

Options ReadOptions(int argc, char** argv) {
    Options options;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
        if (i + 1 >= argc) Usage();
        const std::string name = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (name == "--board") {
            options.Side = value;
        } else if (name == "--events") {
            options.Events = value;
        } else if (name == "--server-pid") {
            options.ServerPid = value;
        } else if (name == "--timeout") {
            options.TimeoutSeconds = value;
        } else {
            Usage();
        }
    }
    if (options.Side < 1 || options.Events < 0 || i + 1 >= argc) Usage();
    for (++i; i < argc; ++i) options.Command.push_back(argv[i]);
    options.Command.push_back(nullptr);
    return options;
}

// utime + stime of a process, all its threads, in microseconds.
long long ProcessCpuMicroseconds(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command's name may hold spaces; the fields after it are counted from its ')'.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) Fail("cannot read /proc/" + std::to_string(pid) + "/stat");
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int number = 3; fields >> field; ++number) {
        if (number == 14) utime = std::stoll(field);
        if (number == 15) {
            stime = std::stoll(field);
            break;
        }
    }
    return (utime + stime) * 1000000 / ::sysconf(_SC_CLK_TCK);
}

// The time all threads of a process have run, in nanoseconds, from the scheduler's own
// accounts; none where the kernel keeps none. Finer than /proc/PID/stat's ticks, it
// tells when the program has finished handling an event.
std::optional<long long> RunNanoseconds(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* directory = ::opendir(tasks.c_str());
    if (directory == nullptr) return std::nullopt;
    long long total = 0;
    bool any = false;
    while (const dirent* entry = ::readdir(directory)) {
        if (entry->d_name[0] == '.') continue;
        std::ifstream file(tasks + "/" + entry->d_name + "/schedstat");
        long long ran = 0;
        if (file >> ran) {
            total += ran;
            any = true;
        }
    }
    ::closedir(directory);
    if (!any) return std::nullopt;
    return total;
}

// The CPU time of a process to the microsecond where the kernel keeps run times: a few
// hundred events of some hundred microseconds each are too few for clock ticks.
long long CpuMicroseconds(pid_t pid) {
    const std::optional<long long> ran = RunNanoseconds(pid);
    return ran ? *ran / 1000 : ProcessCpuMicroseconds(pid);
}

long ResidentKibibytes(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    Fail("no VmRSS for the program");
}

bool Ended(pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) == pid;
}

struct Geometry {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

// Where each run of grid-green pixels along one row or column of the screen starts.
std::vector<int> GreenRuns(Display* display, Window root, int x, int y, int width, int height) {
    std::vector<int> starts;
    XImage* image = XGetImage(display, root, x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) return starts;
    const int length = width > height ? width : height;
    bool inside = false;
    for (int i = 0; i < length; ++i) {
        const unsigned long pixel =
            width > height ? XGetPixel(image, i, 0) : XGetPixel(image, 0, i);
        const bool green = (pixel & 0xFFFFFF) == GridGreen;
        if (green && !inside) starts.push_back(i);
        inside = green;
    }
    XDestroyImage(image);
    return starts;
}

// A board's lines stand a cell apart; green elsewhere in the window would break the pitch.
bool EvenlySpaced(const std::vector<int>& starts) {
    const int pitch = starts[1] - starts[0];
    for (size_t i = 2; i < starts.size(); ++i) {
        if (starts[i] - starts[i - 1] != pitch) return false;
    }
    return pitch > 2;
}

// The board's grid lines in screen coordinates, once a row and a column across the window
// each cross all of them: two rows and two columns half a cell apart, so that one of each
// pair misses the lines running along it.
struct GridLines {
    std::vector<int> Columns;
    std::vector<int> Rows;
};

std::optional<GridLines> FindGrid(Display* display, Window root, const Geometry& window,
                                  const Geometry& screen, int side) {
    const int left = std::max(window.X, 0);
    const int top = std::max(window.Y, 0);
    const int right = std::min(window.X + window.Width, screen.Width);
    const int bottom = std::min(window.Y + window.Height, screen.Height);
    if (right - left < 2 || bottom - top < 2) return std::nullopt;
    const size_t lines = static_cast<size_t>(side) + 1;
    GridLines grid;
    for (const int offset : {0, 16}) {
        const int y = std::min(window.Y + window.Height / 2 + offset, bottom - 1);
        std::vector<int> runs = GreenRuns(display, root, left, y, right - left, 1);
        if (runs.size() == lines) {
            for (int& run : runs) run += left;
            grid.Columns = runs;
            break;
        }
    }
    for (const int offset : {0, 16}) {
        const int x = std::min(window.X + window.Width / 2 + offset, right - 1);
        std::vector<int> runs = GreenRuns(display, root, x, top, 1, bottom - top);
        if (runs.size() == lines) {
            for (int& run : runs) run += top;
            grid.Rows = runs;
            break;
        }
    }
    if (grid.Columns.empty() || grid.Rows.empty()) return std::nullopt;
    if (!EvenlySpaced(grid.Columns) || !EvenlySpaced(grid.Rows)) return std::nullopt;
    return grid;
}

// The program's first mapped top-level window and its place, followed through moves.
class WindowWatch {
public:
    explicit WindowWatch(Display* display) : Dpy(display) {}

    void Take() {
        while (XPending(Dpy) > 0) {
            XEvent event;
            XNextEvent(Dpy, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect && Shown == None) {
                Shown = event.xmap.window;
                XWindowAttributes attributes;
                if (XGetWindowAttributes(Dpy, Shown, &attributes) != 0) {
                    Place = {attributes.x, attributes.y, attributes.width, attributes.height};
                }
            } else if (event.type == ConfigureNotify && event.xconfigure.window == Shown) {
                Place = {event.xconfigure.x, event.xconfigure.y, event.xconfigure.width,
                         event.xconfigure.height};
            }
        }
    }

    bool Found() const { return Shown != None; }
    const Geometry& Where() const { return Place; }

private:
    Display* Dpy;
    Window Shown = None;
    Geometry Place;
};

// Waits after an event until the program, and the X server with it, have stopped running:
// first the program's run time must rise, then both stay still for two milliseconds. Where
// the kernel keeps no run times, a fixed gap of ten milliseconds.
void WaitUntilHandled(pid_t program, pid_t server, long long programBefore) {
    const auto start = Clock::now();
    if (!RunNanoseconds(program)) {
        std::this_thread::sleep_for(milliseconds(10));
        return;
    }
    auto runs = [&] {
        long long total = RunNanoseconds(program).value_or(0);
        if (server > 0) total += RunNanoseconds(server).value_or(0);
        return total;
    };
    while (RunNanoseconds(program).value_or(0) == programBefore) {
        if (Clock::now() - start > milliseconds(100)) return;
        std::this_thread::sleep_for(microseconds(250));
    }
    long long last = runs();
    auto stillSince = Clock::now();
    while (Clock::now() - stillSince < milliseconds(2)) {
        if (Clock::now() - start > milliseconds(200)) return;
        std::this_thread::sleep_for(microseconds(250));
        const long long now = runs();
        if (now != last) {
            last = now;
            stillSince = Clock::now();
        }
    }
}

void MovePointer(Display* display, int x, int y) {
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XSync(display, False);
}

// Resident memory is read once the program's CPU time has stood still for half a second,
// or after ten seconds of a program that never rests.
void WaitUntilSettled(pid_t pid) {
    const auto start = Clock::now();
    long long last = ProcessCpuMicroseconds(pid);
    int stillSamples = 0;
    while (stillSamples < 10 && Clock::now() - start < std::chrono::seconds(10)) {
        std::this_thread::sleep_for(milliseconds(50));
        const long long now = ProcessCpuMicroseconds(pid);
        stillSamples = now == last ? stillSamples + 1 : 0;
        last = now;
    }
}

void Stop(pid_t pid) {
    ::kill(pid, SIGTERM);
    const auto start = Clock::now();
    while (!Ended(pid)) {
        if (Clock::now() - start > std::chrono::seconds(10)) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(milliseconds(5));
    }
}

// A window that goes away between its MapNotify and a request about it is no failure.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
    const Options options = ReadOptions(argc, argv);
    XSetErrorHandler(IgnoreError);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) Fail("cannot open the X display");
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        Fail("the X server has no XTEST extension");
    }
    const Window root = DefaultRootWindow(display);
    const Geometry screen{0, 0, DisplayWidth(display, DefaultScreen(display)),
                          DisplayHeight(display, DefaultScreen(display))};
    XSelectInput(display, root, SubstructureNotifyMask);
    // The pointer starts in a corner, away from where the window will be.
    MovePointer(display, 0, 0);

    const auto started = Clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) Fail("cannot fork");
    if (pid == 0) {
        // The program's own output goes where the probe's messages go, not into its line.
        ::dup2(STDERR_FILENO, STDOUT_FILENO);
        ::execv(options.Command[0], options.Command.data());
        std::perror(options.Command[0]);
        ::_exit(127);
    }

    WindowWatch watch(display);
    std::optional<GridLines> grid;
    const auto deadline = started + std::chrono::seconds(options.TimeoutSeconds);
    while (!grid) {
        if (Ended(pid)) Fail("the program ended before its board showed");
        if (Clock::now() > deadline) {
            Stop(pid);
            Fail(watch.Found() ? "the board did not show whole" : "no window was mapped");
        }
        watch.Take();
        if (watch.Found()) grid = FindGrid(display, root, watch.Where(), screen, options.Side);
        if (!grid) std::this_thread::sleep_for(milliseconds(1));
    }
    const auto shown = Clock::now();

    WaitUntilSettled(pid);
    const long rss = ResidentKibibytes(pid);

    // Raster order over the cells' centres: every event enters a cell the last did not.
    const int side = options.Side;
    auto moveToCell = [&](int index) {
        const int x = index % side, y = index / side % side;
        const int sx = (grid->Columns[static_cast<size_t>(x)] + grid->Columns[x + 1u]) / 2;
        const int sy = (grid->Rows[static_cast<size_t>(y)] + grid->Rows[y + 1u]) / 2;
        const long long before = RunNanoseconds(pid).value_or(0);
        MovePointer(display, sx, sy);
        WaitUntilHandled(pid, options.ServerPid, before);
    };
    int index = 0;
    for (int i = 0; i < options.WarmUpEvents && options.Events > 0; ++i) moveToCell(index++);
    const long long programBefore = CpuMicroseconds(pid);
    const long long serverBefore = options.ServerPid > 0 ? CpuMicroseconds(options.ServerPid) : 0;
    for (int i = 0; i < options.Events; ++i) moveToCell(index++);
    const long long programCpu = CpuMicroseconds(pid) - programBefore;
    const long long serverCpu =
        options.ServerPid > 0 ? CpuMicroseconds(options.ServerPid) - serverBefore : 0;
    if (Ended(pid)) Fail("the program ended while the pointer moved");

    Stop(pid);
    MovePointer(display, 0, 0);
    XCloseDisplay(display);
    const double firstFrame = std::chrono::duration<double, std::milli>(shown - started).count();
    std::printf(
        "first_frame_ms %.1f rss_kib %ld events %d program_cpu_us %lld server_cpu_us %lld\n",
        firstFrame, rss, options.Events, programCpu, serverCpu);
    return 0;
}
