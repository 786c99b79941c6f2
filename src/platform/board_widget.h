// board_widget.h: the board window on Qt — a widget with a sunken edge that hands mouse
// and timer events to its client as WindowMessages and paints through its client.
#pragma once

#include <QBasicTimer>
#include <QFrame>
#include <QSize>
#include <functional>
#include <map>

#include "platform/host.h"
#include "platform/window_message.h"

namespace morva {

// The size of the screen the game is shown on; injectable so that tests choose the screen.
using ScreenSizeSource = std::function<QSize()>;
QSize PrimaryScreenSize();

// Mouse presses, releases and moves of the left button (a double click's second press as
// LeftButtonDoubleClick) reach the client only over the client area, as the mouse is not
// captured; timer ticks reach it whatever happens. The window keeps its picture in a
// frame of its own: Present writes there and shows it at once, and a paint request asks
// the client to PaintWindow into it first.
class BoardWidget final : public QFrame, public Host {
public:
    // ScreenSize() reports what `screenSize` gives, the one source of the screen's size
    // for the window and its placement.
    explicit BoardWidget(ScreenSizeSource screenSize = PrimaryScreenSize,
                         QWidget* parent = nullptr);
    ~BoardWidget() override;

    // The client must outlive the widget, or be detached with nullptr first.
    void SetClient(WindowClient* client);

    void StartTimer(int id, int periodMilliseconds) override;
    void StopTimer(int id) override;
    void ShowMessageBox(std::string_view caption, std::string_view text,
                        MessageBoxIcon icon) override;
    void Pause(int milliseconds) override;
    void Present(const Surface& source, const Rect& sourceRect, int x, int y) override;
    void RequestRepaint() override;
    Size ScreenSize() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void SendMouse(MessageKind kind, QMouseEvent* event);
    void Send(const WindowMessage& message);

    ScreenSizeSource Screen;
    WindowClient* Client = nullptr;
    std::map<int, QBasicTimer> Timers;  // by our timer id
    Surface Picture;                    // the client area as shown
    bool Painting = false;              // inside PaintWindow: Present only writes the picture
    bool PresentingOnly = false;        // a Present's own repaint: no PaintWindow
    bool RepaintRequested = false;
};

}  // namespace morva
