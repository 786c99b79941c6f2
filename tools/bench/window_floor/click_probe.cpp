// click_probe.cpp: morva-click-probe, one measured game of the board window for
// scripts/bench-kept-game. It starts the program given after "--" (which shows the cells
// that take the next die, 置ける場所を表示), finds its board on the X server's screen, and
// for each click: waits until the human is to move and the window is still, puts the
// pointer on a marked cell, presses the button through XTest and times how long the X
// server takes to see the window drawn again (XDamage); then waits out the computer's
// reply. It ends the program with SIGTERM and prints one line:
//   clicks N click_to_frame_us T1 T2 ...
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr unsigned long GridGreen = 0x00FF00;
constexpr unsigned long MarkBlue = 0x00C8FF;  // the mark of a cell that takes the next die

struct Options {
    int Side = 0;
    int Clicks = 100;
    int TimeoutSeconds = 60;
    std::vector<char*> Command;
};

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "morva-click-probe: %s\n", message.c_str());
    std::exit(1);
}

Options ReadOptions(int argc, char** argv) {
    Options options;
    int i = 1;
    for (; i + 1 < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
        const std::string name = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (name == "--board") {
            options.Side = value;
        } else if (name == "--clicks") {
            options.Clicks = value;
        } else if (name == "--timeout") {
            options.TimeoutSeconds = value;
        } else {
            i = argc;
        }
    }
    if (options.Side < 1 || options.Clicks < 1 || i + 1 >= argc || std::strcmp(argv[i], "--")) {
        std::fprintf(stderr,
                     "usage: morva-click-probe --board 12|16|20 [--clicks N] [--timeout SECONDS]"
                     " -- PROGRAM [ARGUMENT]...\n");
        std::exit(2);
    }
    for (++i; i < argc; ++i) options.Command.push_back(argv[i]);
    options.Command.push_back(nullptr);
    return options;
}

// The program's first mapped top-level window.
Window MappedWindow(Display* display) {
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect) return event.xmap.window;
    }
    return None;
}

// Where each run of grid-green pixels starts along one row or column of a window.
std::vector<int> GreenRuns(Display* display, Window window, int x, int y, int width, int height) {
    std::vector<int> starts;
    XImage* image = XGetImage(display, window, x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) return starts;
    bool inside = false;
    for (int i = 0; i < std::max(width, height); ++i) {
        const unsigned long pixel =
            width > height ? XGetPixel(image, i, 0) : XGetPixel(image, 0, i);
        const bool green = (pixel & 0xFFFFFF) == GridGreen;
        if (green && !inside) starts.push_back(i);
        inside = green;
    }
    XDestroyImage(image);
    return starts;
}

// The board's grid lines in the window's coordinates, once a row and a column across it each
// cross all of them (two of each, half a cell apart, so one misses a line along it).
struct Grid {
    std::vector<int> Columns;
    std::vector<int> Rows;
};

std::optional<Grid> FindGrid(Display* display, Window window, int side) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0) return std::nullopt;
    const size_t lines = static_cast<size_t>(side) + 1;
    Grid grid;
    for (const int offset : {0, 16}) {
        std::vector<int> runs =
            GreenRuns(display, window, 0, attributes.height / 2 + offset, attributes.width, 1);
        if (runs.size() == lines && grid.Columns.empty()) grid.Columns = runs;
        runs = GreenRuns(display, window, attributes.width / 2 + offset, 0, 1, attributes.height);
        if (runs.size() == lines && grid.Rows.empty()) grid.Rows = runs;
    }
    if (grid.Columns.empty() || grid.Rows.empty()) return std::nullopt;
    return grid;
}

struct Cell {
    int X;
    int Y;
};

// The cells that show the mark, in board order.
std::vector<Cell> MarkedCells(Display* display, Window window, const Grid& grid) {
    std::vector<Cell> marked;
    const int left = grid.Columns.front();
    const int top = grid.Rows.front();
    XImage* image =
        XGetImage(display, window, left, top, static_cast<unsigned>(grid.Columns.back() - left + 1),
                  static_cast<unsigned>(grid.Rows.back() - top + 1), AllPlanes, ZPixmap);
    if (image == nullptr) return marked;
    const int side = static_cast<int>(grid.Columns.size()) - 1;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            bool mark = false;
            for (int py = grid.Rows[y] + 1; py < grid.Rows[y + 1] && !mark; py += 2) {
                for (int px = grid.Columns[x] + 1; px < grid.Columns[x + 1] && !mark; px += 2) {
                    mark = (XGetPixel(image, px - left, py - top) & 0xFFFFFF) == MarkBlue;
                }
            }
            if (mark) marked.push_back({x, y});
        }
    }
    XDestroyImage(image);
    return marked;
}

// The window's drawing as the X server receives it.
class DamageWatch {
public:
    DamageWatch(Display* display, Window window) : Dpy(display) {
        int error = 0;
        if (!XDamageQueryExtension(display, &EventBase, &error)) Fail("no DAMAGE extension");
        Damage = XDamageCreate(display, window, XDamageReportNonEmpty);
    }

    // Forgets what was drawn so far.
    void Clear() {
        XDamageSubtract(Dpy, Damage, None, None);
        XSync(Dpy, False);
        while (XPending(Dpy) > 0) {
            XEvent event;
            XNextEvent(Dpy, &event);
        }
    }

    // Waits until something is drawn; false after `limit`.
    bool WaitForDrawing(Clock::duration limit) {
        const auto deadline = Clock::now() + limit;
        while (Clock::now() < deadline) {
            while (XPending(Dpy) > 0) {
                XEvent event;
                XNextEvent(Dpy, &event);
                if (event.type == EventBase + XDamageNotify) return true;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        return false;
    }

    // Waits until nothing has been drawn for `still`.
    void WaitUntilStill(Clock::duration still) {
        do Clear();
        while (WaitForDrawing(still));
    }

private:
    Display* Dpy;
    int EventBase = 0;
    ::Damage Damage;
};

void Stop(pid_t pid) {
    ::kill(pid, SIGTERM);
    const auto start = Clock::now();
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) != pid) {
        if (Clock::now() - start > std::chrono::seconds(10)) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(milliseconds(5));
    }
}

int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
    const Options options = ReadOptions(argc, argv);
    XSetErrorHandler(IgnoreError);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) Fail("cannot open the X display");
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XTestFakeMotionEvent(display, -1, 0, 0, CurrentTime);
    XSync(display, False);

    const pid_t pid = ::fork();
    if (pid < 0) Fail("cannot fork");
    if (pid == 0) {
        ::dup2(STDERR_FILENO, STDOUT_FILENO);
        ::execv(options.Command[0], options.Command.data());
        std::perror(options.Command[0]);
        ::_exit(127);
    }
    // Each wait for the program, not the whole game, has the timeout.
    auto deadline = Clock::now() + std::chrono::seconds(options.TimeoutSeconds);
    const auto check = [&](const char* what) {
        if (Clock::now() > deadline) {
            Stop(pid);
            Fail(what);
        }
        std::this_thread::sleep_for(milliseconds(2));
    };
    Window window = None;
    while (window == None) {
        window = MappedWindow(display);
        if (window == None) check("no window was mapped");
    }
    std::optional<Grid> grid;
    while (!(grid = FindGrid(display, window, options.Side))) check("the board did not show");
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    Window child = None;
    int windowX = 0, windowY = 0;
    XTranslateCoordinates(display, window, root, 0, 0, &windowX, &windowY, &child);

    DamageWatch damage(display, window);
    // A press that comes while the program still sets its window up may go unseen.
    damage.WaitUntilStill(milliseconds(500));
    std::vector<long long> times;
    unsigned pick = 12345;
    int unseen = 0;
    while (static_cast<int>(times.size()) < options.Clicks) {
        // The human's turn: the marks show, and the window has stopped drawing.
        std::vector<Cell> marked;
        deadline = Clock::now() + std::chrono::seconds(options.TimeoutSeconds);
        while ((marked = MarkedCells(display, window, *grid)).empty()) check("no cell was marked");
        pick = pick * 1103515245u + 12345u;
        const Cell cell = marked[(pick >> 16) % marked.size()];
        const int x = windowX + (grid->Columns[cell.X] + grid->Columns[cell.X + 1]) / 2;
        const int y = windowY + (grid->Rows[cell.Y] + grid->Rows[cell.Y + 1]) / 2;
        XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
        XSync(display, False);
        damage.WaitUntilStill(milliseconds(40));
        const auto pressed = Clock::now();
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XFlush(display);
        const bool drawn = damage.WaitForDrawing(std::chrono::seconds(2));
        const auto took = Clock::now() - pressed;
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XSync(display, False);
        if (!drawn) {
            // Not counted; the same turn is tried again, a few times at most.
            if (++unseen == 3) {
                Stop(pid);
                Fail("clicks drew nothing");
            }
            continue;
        }
        unseen = 0;
        times.push_back(std::chrono::duration_cast<std::chrono::microseconds>(took).count());
        // The computer's reply: its cell blinks (75 ms a step with 速い), then its die is
        // drawn and the marks return.
        damage.WaitUntilStill(milliseconds(150));
    }
    Stop(pid);
    XCloseDisplay(display);
    std::printf("clicks %zu click_to_frame_us", times.size());
    for (long long time : times) std::printf(" %lld", time);
    std::printf("\n");
    return 0;
}
