// wayland_pointer.cpp: morva-wayland-pointer, a pointer for the real-window tests under a
// wlroots compositor with no input devices, through the virtual-pointer protocol. One
// device for the whole run (a pointer that comes and goes would take the seat's pointer
// away from the program between commands). It reads commands on standard input, one a
// line — "move X Y" (logical pixels of the output), "press", "release", "click" — and once
// the compositor has taken each in, writes "done" and the command on standard output.
// Usage: morva-wayland-pointer OUTPUT_WIDTH OUTPUT_HEIGHT
#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// The two interfaces of wlr-virtual-pointer-unstable-v1, as its protocol file defines
// them: requests only, no events.
extern const wl_interface VirtualPointerInterface;

const wl_interface* NoTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr};
const wl_interface* CreateTypes[] = {&wl_seat_interface, &VirtualPointerInterface};

const wl_message ManagerRequests[] = {
    {"create_virtual_pointer", "?on", CreateTypes},
    {"destroy", "", NoTypes},
};
const wl_interface ManagerInterface = {
    "zwlr_virtual_pointer_manager_v1", 1, 2, ManagerRequests, 0, nullptr};

const wl_message PointerRequests[] = {
    {"motion", "uff", NoTypes},   {"motion_absolute", "uuuuu", NoTypes},
    {"button", "uuu", NoTypes},   {"axis", "uuf", NoTypes},
    {"frame", "", NoTypes},       {"axis_source", "u", NoTypes},
    {"axis_stop", "uu", NoTypes}, {"axis_discrete", "uufi", NoTypes},
    {"destroy", "", NoTypes},
};
const wl_interface VirtualPointerInterface = {"zwlr_virtual_pointer_v1", 1, 9,
                                              PointerRequests,           0, nullptr};

enum PointerRequest : uint32_t { MotionAbsolute = 1, Button = 2, Frame = 4 };
constexpr uint32_t LeftButton = 0x110;  // BTN_LEFT

struct Globals {
    wl_seat* Seat = nullptr;
    wl_proxy* Manager = nullptr;
};

void AddGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->Seat == nullptr) {
        globals->Seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, ManagerInterface.name) == 0) {
        globals->Manager =
            static_cast<wl_proxy*>(wl_registry_bind(registry, name, &ManagerInterface, 1));
    }
}

void RemoveGlobal(void*, wl_registry*, uint32_t) {}

const wl_registry_listener RegistryListener = {AddGlobal, RemoveGlobal};

// Each event a millisecond after the last, as the protocol wants rising times.
uint32_t Time = 0;

void Send(wl_proxy* pointer, uint32_t opcode, uint32_t a, uint32_t b) {
    wl_proxy_marshal_flags(pointer, opcode, nullptr, 1, 0, ++Time, a, b);
    wl_proxy_marshal_flags(pointer, Frame, nullptr, 1, 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: morva-wayland-pointer OUTPUT_WIDTH OUTPUT_HEIGHT\n", stderr);
        return 2;
    }
    const auto width = static_cast<uint32_t>(std::atoi(argv[1]));
    const auto height = static_cast<uint32_t>(std::atoi(argv[2]));
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::perror("morva-wayland-pointer: no Wayland display");
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &globals);
    wl_display_roundtrip(display);
    if (globals.Seat == nullptr || globals.Manager == nullptr) {
        std::fputs("morva-wayland-pointer: the compositor offers no virtual pointer\n", stderr);
        return 1;
    }
    auto* pointer = wl_proxy_marshal_flags(globals.Manager, 0, &VirtualPointerInterface, 1, 0,
                                           globals.Seat, nullptr);
    wl_display_roundtrip(display);
    std::cout << "ready" << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "move") {
            uint32_t x = 0;
            uint32_t y = 0;
            words >> x >> y;
            wl_proxy_marshal_flags(pointer, MotionAbsolute, nullptr, 1, 0, ++Time, x, y, width,
                                   height);
            wl_proxy_marshal_flags(pointer, Frame, nullptr, 1, 0);
        } else if (command == "press" || command == "click") {
            Send(pointer, Button, LeftButton, WL_POINTER_BUTTON_STATE_PRESSED);
        }
        if (command == "release" || command == "click") {
            Send(pointer, Button, LeftButton, WL_POINTER_BUTTON_STATE_RELEASED);
        }
        if (wl_display_roundtrip(display) < 0) return 1;
        std::cout << "done " << line << std::endl;
    }
    wl_display_disconnect(display);
    return 0;
}
