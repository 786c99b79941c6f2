// frame_watch.cpp: morva-frame-watch, for the real-window tests a log of the frames as they
// reach the X server in one window. Through the DAMAGE extension it hears of every drawing
// into the window with the server's time of it, reads back what was drawn and writes a line
// for each watched part whose picture changed:
//   T cell X Y KIND        a cell of the board now shows KIND: empty, white, red, yellow
//                          (each the colour of most of its pixels) or mixed
//   T area NAME YELLOW HASH  a named rectangle changed: its yellow pixels and a hash
// T is the server's time in milliseconds. The program reads commands on standard input:
//   mark NAME              writes "T mark NAME", T at or after the command came
//   cover X Y WIDTH HEIGHT maps a window of its own over that part of the screen and takes
//                          it away again: "T covered", "T uncovered", then "T repainted"
//                          once the part shows again what it showed before
//   key KEYSYM...          presses the keys in turn and lets them go in the reverse
//                          order, through XTest: "T sent key KEYSYM..."
//   click X Y              moves the pointer there and clicks the first button:
//                          "T sent click X Y"
// and writes, T at or after the event, "T mapped ID" when another window appears on the
// screen, "T unmapped ID" when it goes, and "T gone" when the watched window is destroyed.
// It starts with "T ready" and ends at the end of its input.
//   morva-frame-watch WINDOW [--board X Y SIDE] [--area NAME X Y WIDTH HEIGHT]...
// Coordinates are the screen's; X Y of --board is the top-left corner of its grid, whose
// cells are 32 pixels inside lines 33 apart. Exits 2 on a bad argument or without a display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int CellPitch = 33;
constexpr int CellSide = 32;
constexpr unsigned long ColourBackground = 0x005000;
constexpr unsigned long ColourWhite = 0xFFFFFF;
constexpr unsigned long ColourRed = 0xFF0000;
constexpr unsigned long ColourYellow = 0xFFFF00;
constexpr unsigned long ColourCover = 0xFF00FF;

struct Box {
    int X = 0, Y = 0, Width = 0, Height = 0;  // in the watched window
    bool Meets(const Box& other) const {
        return X < other.X + other.Width && other.X < X + Width && Y < other.Y + other.Height &&
               other.Y < Y + Height;
    }
};

// A watched part of the window: what it showed last and the latest drawing into it not yet
// read back.
struct Part {
    std::string Name;  // "cell X Y" or "area NAME"
    Box Where;
    bool IsCell = false;
    std::string Shown;
    std::optional<Time> Damaged;
};

bool XFailed = false;
int NoteXError(Display*, XErrorEvent*) {
    XFailed = true;
    return 0;
}

std::optional<int> Number(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 0);
    if (end == text || *end != '\0' || value < -100000 || value > 100000) return std::nullopt;
    return static_cast<int>(value);
}

void Print(Time time, const std::string& line) {
    std::printf("%lu %s\n", time, line.c_str());
    std::fflush(stdout);
}

class Watch {
public:
    Watch(Display* display, Window watched) : Dpy(display), Watched(watched) {
        Root = DefaultRootWindow(Dpy);
        // A window of its own, never mapped, whose property changes bring the server's time.
        Clock = XCreateSimpleWindow(Dpy, Root, 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(Dpy, Clock, PropertyChangeMask);
        Stamp = XInternAtom(Dpy, "MORVA_FRAME_WATCH_STAMP", False);
        XSelectInput(Dpy, Watched, StructureNotifyMask);
        XSelectInput(Dpy, Root, SubstructureNotifyMask);
        XDamageQueryExtension(Dpy, &DamageEvent, &DamageError);
        XDamageCreate(Dpy, Watched, XDamageReportRawRectangles);
    }

    bool Place(int rootX, int rootY, int& x, int& y) {
        Window child = 0;
        return XTranslateCoordinates(Dpy, Root, Watched, rootX, rootY, &x, &y, &child);
    }

    void AddBoard(int rootX, int rootY, int side) {
        int x = 0, y = 0;
        Place(rootX, rootY, x, y);
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                Parts.push_back(
                    {"cell " + std::to_string(column) + ' ' + std::to_string(row),
                     {x + 1 + CellPitch * column, y + 1 + CellPitch * row, CellSide, CellSide},
                     true,
                     {},
                     {}});
            }
        }
    }

    void AddArea(const std::string& name, int rootX, int rootY, int width, int height) {
        int x = 0, y = 0;
        Place(rootX, rootY, x, y);
        Parts.push_back({"area " + name, {x, y, width, height}, false, {}, {}});
    }

    // Reads every part as it stands, without a line.
    void Start() {
        XSync(Dpy, False);
        for (Part& part : Parts) part.Damaged = 0;
        ReadDamaged(false);
        Later("ready");
    }

    int Run() {
        std::string input;
        bool inputOpen = true;
        while (inputOpen || !Stamps.empty()) {
            HandleEvents();
            pollfd waits[2] = {{ConnectionNumber(Dpy), POLLIN, 0}, {0, POLLIN, 0}};
            if (poll(waits, inputOpen ? 2 : 1, -1) < 0) return 1;
            if (inputOpen && (waits[1].revents & (POLLIN | POLLHUP)) != 0) {
                char buffer[256];
                const ssize_t got = read(0, buffer, sizeof buffer);
                if (got <= 0) {
                    inputOpen = false;
                    continue;
                }
                input.append(buffer, static_cast<size_t>(got));
                for (size_t end; (end = input.find('\n')) != std::string::npos;) {
                    Command(input.substr(0, end));
                    input.erase(0, end + 1);
                }
            }
        }
        return 0;
    }

private:
    // What the server has sent so far, in its order: the drawings that come one after
    // another are read back together.
    void HandleEvents() {
        do {
            while (XPending(Dpy) > 0) {
                XEvent event;
                XNextEvent(Dpy, &event);
                if (event.type == DamageEvent + XDamageNotify) {
                    Damaged(reinterpret_cast<const XDamageNotifyEvent&>(event));
                    continue;
                }
                ReadDamaged(true);
                Other(event);
            }
            ReadDamaged(true);
            AskTime();
            // Reading back waits for the server's answer, and what came meanwhile is queued.
        } while (XQLength(Dpy) > 0);
    }

    void Damaged(const XDamageNotifyEvent& event) {
        const Box box{event.area.x, event.area.y, event.area.width, event.area.height};
        for (Part& part : Parts) {
            if (part.Where.Meets(box)) part.Damaged = event.timestamp;
        }
        if (Cover && Cover->Awaited.Meets(box)) Cover->Damaged = event.timestamp;
    }

    void Other(const XEvent& event) {
        if (event.type == PropertyNotify && event.xproperty.window == Clock) {
            if (!Stamps.empty()) {
                for (const std::string& line : Stamps.front()) Print(event.xproperty.time, line);
                Stamps.pop_front();
            }
        } else if (event.type == DestroyNotify && event.xdestroywindow.window == Watched) {
            Later("gone");
            Gone = true;
        } else if (event.type == MapNotify && event.xmap.event == Root &&
                   Shown(event.xmap.window)) {
            Later("mapped " + std::to_string(event.xmap.window));
        } else if (event.type == UnmapNotify && event.xunmap.event == Root &&
                   Shown(event.xunmap.window)) {
            Later("unmapped " + std::to_string(event.xunmap.window));
        }
    }

    bool Shown(Window window) const {
        return window != Watched && window != Clock && (!Cover || window != Cover->Id);
    }

    // Reads back the parts drawn into since they were last read, in one picture of the
    // rectangle around them, and writes the lines of those that changed.
    void ReadDamaged(bool report) {
        if (Gone) return;
        std::optional<Box> around;
        auto take = [&around](const Box& box) {
            if (!around) {
                around = box;
                return;
            }
            const int right = std::max(around->X + around->Width, box.X + box.Width);
            const int bottom = std::max(around->Y + around->Height, box.Y + box.Height);
            around->X = std::min(around->X, box.X);
            around->Y = std::min(around->Y, box.Y);
            around->Width = right - around->X;
            around->Height = bottom - around->Y;
        };
        for (const Part& part : Parts) {
            if (part.Damaged) take(part.Where);
        }
        if (Cover && Cover->Damaged) take(Cover->Awaited);
        if (!around) return;
        XImage* image = Read(*around);
        if (image == nullptr) return;
        std::vector<std::pair<Time, std::string>> lines;
        for (Part& part : Parts) {
            if (!part.Damaged) continue;
            std::string shown = part.IsCell ? CellKind(image, *around, part.Where)
                                            : AreaSummary(image, *around, part.Where);
            if (shown != part.Shown && report)
                lines.emplace_back(*part.Damaged, part.Name + ' ' + shown);
            part.Shown = std::move(shown);
            part.Damaged.reset();
        }
        if (Cover && Cover->Damaged) {
            if (Pixels(image, *around, Cover->Awaited) == Cover->Before) {
                lines.emplace_back(*Cover->Damaged, "repainted");
                Cover.reset();
            } else {
                Cover->Damaged.reset();
            }
        }
        XDestroyImage(image);
        std::stable_sort(lines.begin(), lines.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [time, line] : lines) Print(time, line);
    }

    XImage* Read(const Box& box, Drawable from = 0) {
        XFailed = false;
        XImage* image = XGetImage(Dpy, from != 0 ? from : Watched, box.X, box.Y,
                                  static_cast<unsigned>(box.Width),
                                  static_cast<unsigned>(box.Height), AllPlanes, ZPixmap);
        XSync(Dpy, False);
        if (XFailed && image != nullptr) {
            XDestroyImage(image);
            return nullptr;
        }
        return image;
    }

    static std::vector<unsigned long> Pixels(XImage* image, const Box& around, const Box& part) {
        std::vector<unsigned long> pixels;
        for (int y = part.Y; y < part.Y + part.Height; ++y) {
            for (int x = part.X; x < part.X + part.Width; ++x) {
                pixels.push_back(XGetPixel(image, x - around.X, y - around.Y) & 0xFFFFFF);
            }
        }
        return pixels;
    }

    static std::string CellKind(XImage* image, const Box& around, const Box& cell) {
        const std::vector<unsigned long> pixels = Pixels(image, around, cell);
        const std::pair<unsigned long, const char*> kinds[] = {{ColourBackground, "empty"},
                                                               {ColourWhite, "white"},
                                                               {ColourRed, "red"},
                                                               {ColourYellow, "yellow"}};
        for (const auto& [colour, kind] : kinds) {
            if (2 * std::count(pixels.begin(), pixels.end(), colour) >
                static_cast<long>(pixels.size())) {
                return kind;
            }
        }
        return "mixed";
    }

    static std::string AreaSummary(XImage* image, const Box& around, const Box& area) {
        const std::vector<unsigned long> pixels = Pixels(image, around, area);
        uint64_t hash = 14695981039346656037ull;
        for (unsigned long pixel : pixels) hash = (hash ^ pixel) * 1099511628211ull;
        char text[40];
        std::snprintf(text, sizeof text, "%ld %016llx",
                      static_cast<long>(std::count(pixels.begin(), pixels.end(), ColourYellow)),
                      static_cast<unsigned long long>(hash));
        return text;
    }

    void Command(const std::string& line) {
        if (line.rfind("mark ", 0) == 0) {
            Later(line);
        } else if (line.rfind("key ", 0) == 0) {
            PressKeys(line.substr(4));
        } else if (line.rfind("click ", 0) == 0) {
            int x = 0, y = 0;
            if (std::sscanf(line.c_str() + 6, "%d %d", &x, &y) == 2) {
                XTestFakeMotionEvent(Dpy, -1, x, y, CurrentTime);
                XTestFakeButtonEvent(Dpy, 1, True, CurrentTime);
                XTestFakeButtonEvent(Dpy, 1, False, CurrentTime);
                Later("sent " + line);
            }
        } else if (line.rfind("cover ", 0) == 0) {
            int x = 0, y = 0, width = 0, height = 0;
            if (std::sscanf(line.c_str() + 6, "%d %d %d %d", &x, &y, &width, &height) == 4 &&
                width > 0 && height > 0) {
                CoverAndUncover(x, y, width, height);
            }
        }
    }

    void PressKeys(const std::string& names) {
        std::vector<KeyCode> codes;
        size_t at = 0;
        while (at < names.size()) {
            const size_t end = std::min(names.find(' ', at), names.size());
            const KeySym symbol = XStringToKeysym(names.substr(at, end - at).c_str());
            const KeyCode code = symbol != NoSymbol ? XKeysymToKeycode(Dpy, symbol) : 0;
            if (code == 0) return;
            codes.push_back(code);
            at = end + 1;
        }
        for (KeyCode code : codes) XTestFakeKeyEvent(Dpy, code, True, CurrentTime);
        for (size_t i = codes.size(); i-- > 0;)
            XTestFakeKeyEvent(Dpy, codes[i], False, CurrentTime);
        Later("sent key " + names);
    }

    // The part shows the cover, then the window's own picture once it has repainted the
    // exposed part.
    void CoverAndUncover(int rootX, int rootY, int width, int height) {
        Box awaited{0, 0, width, height};
        Place(rootX, rootY, awaited.X, awaited.Y);
        XImage* before = Read(awaited);
        if (before == nullptr) return;
        Cover = Covering{awaited, Pixels(before, awaited, awaited), 0, {}};
        XDestroyImage(before);
        XSetWindowAttributes attributes;
        attributes.override_redirect = True;
        attributes.background_pixel = ColourCover;
        Cover->Id = XCreateWindow(Dpy, Root, rootX, rootY, static_cast<unsigned>(width),
                                  static_cast<unsigned>(height), 0, CopyFromParent, InputOutput,
                                  CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
        XMapWindow(Dpy, Cover->Id);
        XSync(Dpy, False);
        // A window's own picture leaves out what covers it: the screen's shows the cover.
        XImage* covered = Read({rootX, rootY, width, height}, Root);
        const Box onScreen{0, 0, width, height};
        const bool showsCover =
            covered != nullptr &&
            Pixels(covered, onScreen, onScreen) ==
                std::vector<unsigned long>(static_cast<size_t>(width * height), ColourCover);
        if (covered != nullptr) XDestroyImage(covered);
        Later(showsCover ? "covered" : "not covered");
        XDestroyWindow(Dpy, Cover->Id);
        Later("uncovered");
        XSync(Dpy, False);
    }

    // A line whose time is the server's once it has taken every request sent before.
    void Later(const std::string& line) { Unstamped.push_back(line); }

    void AskTime() {
        if (Unstamped.empty()) return;
        XChangeProperty(Dpy, Clock, Stamp, XA_STRING, 8, PropModeAppend, nullptr, 0);
        XFlush(Dpy);
        Stamps.push_back(std::move(Unstamped));
        Unstamped.clear();
    }

    struct Covering {
        Box Awaited;
        std::vector<unsigned long> Before;
        Window Id;
        std::optional<Time> Damaged;
    };

    Display* Dpy;
    Window Watched;
    Window Root = 0;
    Window Clock = 0;
    Atom Stamp = 0;
    int DamageEvent = 0;
    int DamageError = 0;
    bool Gone = false;
    std::vector<Part> Parts;
    std::optional<Covering> Cover;
    std::vector<std::string> Unstamped;
    std::deque<std::vector<std::string>> Stamps;
};

void Usage() {
    std::fputs(
        "usage: morva-frame-watch WINDOW [--board X Y SIDE] [--area NAME X Y WIDTH HEIGHT]...\n",
        stderr);
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) Usage();
    char* end = nullptr;
    const unsigned long window = std::strtoul(argv[1], &end, 0);
    if (end == argv[1] || *end != '\0' || window == 0) Usage();
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("morva-frame-watch: cannot open the display\n", stderr);
        return 2;
    }
    int event = 0, error = 0;
    if (!XDamageQueryExtension(display, &event, &error)) {
        std::fputs("morva-frame-watch: the X server has no DAMAGE extension\n", stderr);
        return 2;
    }
    XSetErrorHandler(NoteXError);
    Watch watch(display, static_cast<Window>(window));
    for (int i = 2; i < argc;) {
        const std::string option = argv[i];
        if (option == "--board" && i + 3 < argc) {
            const auto x = Number(argv[i + 1]), y = Number(argv[i + 2]), side = Number(argv[i + 3]);
            if (!x || !y || !side || *side < 1) Usage();
            watch.AddBoard(*x, *y, *side);
            i += 4;
        } else if (option == "--area" && i + 5 < argc) {
            const auto x = Number(argv[i + 2]), y = Number(argv[i + 3]),
                       width = Number(argv[i + 4]), height = Number(argv[i + 5]);
            if (!x || !y || !width || !height || *width < 1 || *height < 1) Usage();
            watch.AddArea(argv[i + 1], *x, *y, *width, *height);
            i += 6;
        } else {
            Usage();
        }
    }
    watch.Start();
    const int status = watch.Run();
    XCloseDisplay(display);
    return status;
}
