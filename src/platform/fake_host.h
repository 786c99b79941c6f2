// fake_host.h: a Host for tests and tools that runs in virtual time — timer ticks come
// only when time is advanced, message boxes are written down and return at once — and
// keeps the window's picture.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/window_message.h"

namespace morva {

class FakeHost final : public Host {
public:
    struct MessageBoxRecord {
        std::string Caption;
        std::string Text;
        MessageBoxIcon Icon;
        std::string Offer;  // the second button's text, if any
    };

    struct PresentRecord {
        const Surface* Source;
        std::vector<Rect> Changed;  // of the source
        int X;                      // where the source's corner stands
        int Y;
    };

    // The window's client area, black at first.
    explicit FakeHost(Size window = {1280, 1024});

    // A new, blank client area.
    void SetWindowSize(Size size) { Picture = Surface(size.Width, size.Height); }

    void Attach(WindowClient& client);

    // Hands one message to the client, then goes idle.
    void Send(const WindowMessage& message);
    // Paints if a repaint was requested, as an event loop does between messages.
    void Idle();
    void MouseMove(int x, int y) { Send({MessageKind::MouseMove, x, y, 0}); }
    void LeftButtonDown(int x, int y) { Send({MessageKind::LeftButtonDown, x, y, 0}); }
    void LeftButtonUp(int x, int y) { Send({MessageKind::LeftButtonUp, x, y, 0}); }
    void LeftButtonDoubleClick(int x, int y) {
        Send({MessageKind::LeftButtonDoubleClick, x, y, 0});
    }
    void PressKey(BoardKey key) { Send({MessageKind::Key, 0, 0, 0, key}); }

    // Moves virtual time forward, delivering each tick that falls due on the way at its
    // own moment, earliest first (equal moments by timer id).
    void AdvanceTime(int milliseconds);
    int64_t Now() const { return NowMilliseconds; }
    bool TimerRunning(int id) const { return Timers.count(id) != 0; }
    int TimerPeriod(int id) const;

    const Surface& Window() const { return Picture; }
    // The window as a repaint would show it: everything presented so far, from its
    // surface as the surface is now. A window whose presents missed a change differs.
    Surface RepaintedWindow() const;

    std::vector<MessageBoxRecord> MessageBoxes;
    std::vector<PresentRecord> Presents;
    int RepaintRequests = 0;
    int Paints = 0;
    // Run while a message box would be open, and right after each present.
    std::function<void(const MessageBoxRecord&)> WhileMessageBoxShown;
    std::function<void(const PresentRecord&)> AfterPresent;

    void StartTimer(int id, int periodMilliseconds) override;
    void StopTimer(int id) override;
    void ShowMessageBox(std::string_view caption, std::string_view text,
                        MessageBoxIcon icon) override;
    // Records the box with its offer, and takes the offer when TakeOffer says so.
    bool ShowMessageBoxWithOffer(std::string_view caption, std::string_view text,
                                 MessageBoxIcon icon, std::string_view offer) override;
    bool TakeOffer = false;
    void Present(const Surface& source, std::span<const Rect> changed, int x, int y) override;
    void RequestRepaint() override;

private:
    struct Timer {
        int Period;
        int64_t Due;
    };

    WindowClient* Client = nullptr;
    Surface Picture;
    std::map<int, Timer> Timers;
    int64_t NowMilliseconds = 0;
    bool RepaintPending = false;
    // A rectangle of the window and the surface presented there last, standing at (X, Y).
    struct Shown {
        Rect Area;
        const Surface* Source;
        int X;
        int Y;
    };
    std::vector<Shown> Presented;
};

}  // namespace morva
