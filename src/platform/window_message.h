// window_message.h: the small messages a board window receives — mouse, key and timer events —
// and the interface of the window's owner, which sees each one before it is dispatched.
#pragma once

namespace morva {

enum class MessageKind {
    MouseMove,
    LeftButtonDown,
    LeftButtonUp,
    // The second press of a quick double click; it comes instead of a LeftButtonDown.
    LeftButtonDoubleClick,
    Timer,
    // A key of keyboard play, pressed without Alt, Ctrl or Meta.
    Key,
};

// The keys of keyboard play: the cell cursor, the placement, and the next die's turns.
enum class BoardKey {
    None,
    CursorLeft,
    CursorRight,
    CursorUp,
    CursorDown,
    Place,      // Space or Return
    SpinLeft,   // Q
    SpinRight,  // E
    TipNorth,   // W
    TipWest,    // A
    TipSouth,   // S
    TipEast,    // D
};

struct WindowMessage {
    MessageKind Kind = MessageKind::MouseMove;
    // Client coordinates as the event carries them, signed 16-bit values.
    int X = 0;
    int Y = 0;
    int TimerId = 0;                // for MessageKind::Timer
    BoardKey Key = BoardKey::None;  // for MessageKind::Key
};

class WindowClient {
public:
    virtual ~WindowClient() = default;
    // Sees every message of the window before dispatch, which always follows: the board
    // window translates nothing itself.
    virtual void PreTranslateMessage(const WindowMessage& message) = 0;
    // Presents what changed on its surfaces since they were last presented, the whole of
    // each the first time; a repaint request calls it.
    virtual void PaintWindow() = 0;
};

}  // namespace morva
