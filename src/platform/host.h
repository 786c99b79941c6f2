// host.h: what a board window needs from the desktop — timers by id, modal message boxes,
// presentation of what changed on a surface outside the paint cycle, and repaint requests.
// BoardWidget implements it on Qt; FakeHost implements it in virtual time for tests.
#pragma once

#include <span>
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
    // The same box with a second button, `offer`, beside OK, which stays the default;
    // returns whether the offer was chosen. A host without such a box shows the plain one.
    virtual bool ShowMessageBoxWithOffer(std::string_view caption, std::string_view text,
                                         MessageBoxIcon icon, std::string_view /*offer*/) {
        ShowMessageBox(caption, text, icon);
        return false;
    }
    // Shows the rectangles `changed` of `source`, whose top-left corner stands at (x, y)
    // of the window, outside the paint cycle: at once, or, while the client handles a
    // message, once it has, and before a message box begins; what one message
    // presents may be shown in one repaint. From then on the window shows those
    // rectangles as `source` holds them, until something else is presented there: the
    // host may paint from the surface itself, which must stay alive as long as the client
    // is attached.
    virtual void Present(const Surface& source, std::span<const Rect> changed, int x, int y) = 0;
    // Asks for PaintWindow once the current message has been handled, in which the client
    // presents what it has drawn since; the window keeps showing what was presented.
    virtual void RequestRepaint() = 0;
};

}  // namespace morva
