// host.h: what a board window needs from the desktop — timers by id, modal message boxes,
// pauses, immediate presentation of a surface, repaint requests, the screen size, and
// dropping the input that came while the window was held.
// BoardWidget implements it on Qt; FakeHost implements it in virtual time for tests.
#pragma once

#include <string_view>

#include "platform/surface.h"

namespace morva {

enum class MessageBoxIcon { Information, Warning };

struct Size {
    int Width = 0;
    int Height = 0;
};

class Host {
public:
    virtual ~Host() = default;

    // Starts the periodic timer `id`, or restarts it with the new period when it runs;
    // each period delivers a Timer message with that id to the window's client.
    virtual void StartTimer(int id, int periodMilliseconds) = 0;
    virtual void StopTimer(int id) = 0;
    // A modal box with one OK button; returns when it is closed.
    virtual void ShowMessageBox(std::string_view caption, std::string_view text,
                                MessageBoxIcon icon) = 0;
    // Holds the thread; nothing else is handled meanwhile.
    virtual void Pause(int milliseconds) = 0;
    // Copies a rectangle of `source` into the window at (x, y) and shows it before
    // returning, outside the paint cycle.
    virtual void Present(const Surface& source, const Rect& sourceRect, int x, int y) = 0;
    // Marks the whole window for painting, without erasing it; PaintWindow follows once
    // the current message has been handled.
    virtual void RequestRepaint() = 0;
    virtual Size ScreenSize() const = 0;
    // Drops the presses, releases and keys that came while the window was held by pauses
    // and are still waiting, so that the player's input counts only against a board he has
    // seen; mouse moves and timer ticks still come.
    virtual void DiscardPendingInput() = 0;
};

}  // namespace morva
