// board_widget.h: the board window on Qt — a widget with a sunken edge that hands mouse
// and timer events to its client as WindowMessages and paints through its client, its
// picture shown at an integer zoom.
#pragma once

#include <QBasicTimer>
#include <QFrame>
#include <QSize>
#include <map>

#include "platform/host.h"
#include "platform/picture_zoom.h"
#include "platform/screen_area.h"
#include "platform/window_message.h"

namespace morva {

// Mouse presses, releases and moves of the left button (a double click's second press as
// LeftButtonDoubleClick) reach the client only over the client area, as the mouse is not
// captured; timer ticks reach it whatever happens. The window keeps its picture in a
// frame of its own: Present writes there and shows it at once, and a paint request asks
// the client to PaintWindow into it first.
//
// The picture has the game's own pixel size. It is shown at the zoom the player chose,
// or the one that follows the screen, on whole screen pixels; a larger widget shows it
// centred at the largest zoom that fits, on the surround colour. Mouse positions come to
// the client in picture pixels, so nothing above knows the zoom. Until a picture size is
// set, the picture is as large as the client area and shown unzoomed.
class BoardWidget final : public QFrame, public Host {
public:
    // ScreenSize() reports the size that `screen` gives, in device pixels.
    explicit BoardWidget(ScreenAreaSource screen = PrimaryScreenArea, QWidget* parent = nullptr);
    ~BoardWidget() override;

    // The client must outlive the widget, or be detached with nullptr first.
    void SetClient(WindowClient* client);

    // A new, blank picture of that size, which the client paints at once.
    void SetPictureSize(QSize picture);
    QSize PictureSize() const;
    // The colour around a picture smaller than the widget.
    void SetSurroundColour(Rgb colour);
    // 0 follows the screen; 1 to 3 is the player's zoom.
    void SetZoomChoice(int choice);
    int ZoomChoice() const { return Choice; }
    // The zoom the choice asks for on this screen; the widget may show a larger one.
    int RequestedZoom() const;
    // Where the picture stands now, in device pixels of the contents.
    PictureLayout Layout() const;
    // The widget's size, edge included, that shows a picture of that size at that zoom.
    QSize SizeFor(QSize picture, int zoom) const;

    void StartTimer(int id, int periodMilliseconds) override;
    void StopTimer(int id) override;
    void ShowMessageBox(std::string_view caption, std::string_view text,
                        MessageBoxIcon icon) override;
    void Pause(int milliseconds) override;
    void Present(const Surface& source, const Rect& sourceRect, int x, int y) override;
    void RequestRepaint() override;
    Size ScreenSize() const override;
    void DiscardPendingInput() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    // The keys of keyboard play; any other key, and any key with Alt, Ctrl or Meta, goes on
    // to the window's shortcuts and parents.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QSize ContentsDeviceSize() const;
    // The widget rectangle that shows a rectangle of the picture.
    QRect WidgetRectShowing(const QRect& pictureRect) const;
    void SendMouse(MessageKind kind, QMouseEvent* event);
    void Send(const WindowMessage& message);

    ScreenAreaSource Screen;
    WindowClient* Client = nullptr;
    std::map<int, QBasicTimer> Timers;  // by our timer id
    Surface Picture;                    // the client area as shown, unzoomed
    bool PictureFollowsContents = true;
    Rgb Surround = 0;
    int Choice = 0;
    bool Painting = false;        // inside PaintWindow: Present only writes the picture
    bool PresentingOnly = false;  // a Present's own repaint: no PaintWindow
    bool RepaintRequested = false;
};

}  // namespace morva
