// fake_host.cpp: virtual-time timers, recorded boxes and presents.
#include "platform/fake_host.h"

#include <algorithm>

namespace morva {

// Stands in for a window system: it hands messages to the attached client, keeps its own clock and
// timers, and records boxes and presents. A message goes through Send to the client and then to
// Idle, which paints if a repaint is pending. AdvanceTime feeds due timer ticks through that same
// path. Until Attach is called, messages and repaints go nowhere, though time still moves.
FakeHost::FakeHost(Size window) : Picture(window.Width, window.Height) {}

void FakeHost::Attach(WindowClient& client) { Client = &client; }

void FakeHost::Send(const WindowMessage& message) {
    if (Client == nullptr) return;
    Client->PreTranslateMessage(message);
    Idle();
}

void FakeHost::Idle() {
    if (Client == nullptr || !RepaintPending) return;
    // Cleared before painting, so that a repaint requested by PaintWindow itself stays pending for
    // the next Idle.
    RepaintPending = false;
    ++Paints;
    Client->PaintWindow();
}

void FakeHost::AdvanceTime(int milliseconds) {
    const int64_t end = NowMilliseconds + milliseconds;
    for (;;) {
        // Searched afresh for each tick, because the client may start or stop timers while
        // handling one. The strict comparison keeps the lowest id among equal moments.
        auto next = Timers.end();
        for (auto timer = Timers.begin(); timer != Timers.end(); ++timer) {
            if (next == Timers.end() || timer->second.Due < next->second.Due) next = timer;
        }
        if (next == Timers.end() || next->second.Due > end) break;
        NowMilliseconds = next->second.Due;
        // Moved on before the client hears of the tick, so that it may stop or restart this timer.
        // With period 40 started at 0, advancing by 100 ticks at 40 and 80 and leaves 120 due.
        next->second.Due += next->second.Period;
        Send({MessageKind::Timer, 0, 0, next->first});
    }
    NowMilliseconds = end;
}

int FakeHost::TimerPeriod(int id) const {
    const auto timer = Timers.find(id);
    return timer == Timers.end() ? 0 : timer->second.Period;
}

void FakeHost::StartTimer(int id, int periodMilliseconds) {
    // A period of 0 would stop time; it comes as often as the shortest real one.
    const int period = std::max(periodMilliseconds, 1);
    Timers[id] = {period, NowMilliseconds + period};
}

void FakeHost::StopTimer(int id) { Timers.erase(id); }

void FakeHost::ShowMessageBox(std::string_view caption, std::string_view text,
                              MessageBoxIcon icon) {
    MessageBoxes.push_back({std::string(caption), std::string(text), icon, {}});
    if (WhileMessageBoxShown) WhileMessageBoxShown(MessageBoxes.back());
}

bool FakeHost::ShowMessageBoxWithOffer(std::string_view caption, std::string_view text,
                                       MessageBoxIcon icon, std::string_view offer) {
    MessageBoxes.push_back({std::string(caption), std::string(text), icon, std::string(offer)});
    if (WhileMessageBoxShown) WhileMessageBoxShown(MessageBoxes.back());
    // Read after the callback, which may therefore still decide the answer.
    return TakeOffer;
}

void FakeHost::Present(const Surface& source, std::span<const Rect> changed, int x, int y) {
    for (const Rect& rect : changed) {
        Picture.Copy(source, rect, x + rect.Left, y + rect.Top);
        Presented.push_back(
            {{x + rect.Left, y + rect.Top, x + rect.Right, y + rect.Bottom}, &source, x, y});
    }
    Presents.push_back({&source, {changed.begin(), changed.end()}, x, y});
    if (AfterPresent) AfterPresent(Presents.back());
}

Surface FakeHost::RepaintedWindow() const {
    // In the order presented, so that the latest present of a spot wins.
    Surface window(Picture.Width(), Picture.Height());
    for (const Shown& shown : Presented) {
        const Rect& area = shown.Area;
        // Window coordinates go back to the surface's: a left edge of 110 with the surface at 100
        // reads from column 10.
        window.Copy(
            *shown.Source,
            {area.Left - shown.X, area.Top - shown.Y, area.Right - shown.X, area.Bottom - shown.Y},
            area.Left, area.Top);
    }
    return window;
}

void FakeHost::RequestRepaint() {
    ++RepaintRequests;
    RepaintPending = true;
}

}  // namespace morva
