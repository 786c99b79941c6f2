// board_widget.h: the board window on Qt — a widget with a sunken edge that hands mouse
// and timer events to its client as WindowMessages and paints through its client, its
// picture shown at an integer zoom.
#pragma once

#include <QBasicTimer>
#include <QFrame>
#include <QRegion>
#include <QSize>
#include <array>
#include <map>
#include <vector>

#include "platform/board_facts.h"
#include "platform/host.h"
#include "platform/picture_zoom.h"
#include "platform/window_message.h"

namespace morva {

// Mouse presses, releases and moves of the left button (a double click's second press as
// LeftButtonDoubleClick) reach the client only over the client area, as the mouse is not
// captured; timer ticks reach it whatever happens. The window keeps no picture of its
// own: it paints from the surfaces the client presents, each rectangle from the surface
// last presented there, and repaints only the rectangles presented. What the client
// presents while it handles a message is repainted in one go when it has, or before a
// message box, however many presents it made. A repaint request asks the
// client to PaintWindow, soon after the message being handled.
//
// The picture has the game's own pixel size. It is shown at the zoom the player chose,
// or the one that follows the screen, on whole screen pixels; a larger widget shows it
// centred at the largest zoom that fits, on the surround colour, which also shows where
// nothing was presented. Mouse positions come to the client in picture pixels, so
// nothing above knows the zoom. Until a picture size is set, the picture is as large as
// the client area in device pixels and shown unzoomed.
//
// Assistive technologies read the board through the facts the client gives, as a table of
// cells beside the panels' texts (board_accessible.h), and hear of each change the client
// reports.
class BoardAccessiblePart;

class BoardWidget final : public QFrame, public Host, public BoardFactsListener {
public:
    explicit BoardWidget(QWidget* parent = nullptr);
    ~BoardWidget() override;

    // The client must outlive the widget, or be detached with nullptr first. A new client
    // is asked to paint.
    void SetClient(WindowClient* client);

    // The picture's size; what was presented stays where it stands.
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

    // The facts must outlive the widget, or be detached with nullptr first.
    void SetFacts(const BoardFacts* facts);
    const BoardFacts* Facts() const { return BoardWords; }
    // While an assistive technology is active.
    bool Listening() const override;
    void FactsChanged(FactsChange change, int x, int y) override;
    // The table (BoardAccessiblePart::TableKind) or a panel by its BoardPanel index.
    BoardAccessiblePart& AccessiblePart(int kind) const;
    // The screen rectangle that shows a rectangle of the picture.
    QRect ScreenRectShowing(const Rect& pictureRect) const;

    void StartTimer(int id, int periodMilliseconds) override;
    void StopTimer(int id) override;
    bool ShowMessageBoxWithOffer(std::string_view caption, std::string_view text,
                                 MessageBoxIcon icon, std::string_view offer) override;
    void ShowMessageBox(std::string_view caption, std::string_view text,
                        MessageBoxIcon icon) override;
    void Present(const Surface& source, std::span<const Rect> changed, int x, int y) override;
    void RequestRepaint() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    // The keys of keyboard play; any other key, and any key with Alt, Ctrl or Meta, goes on
    // to the window's shortcuts and parents.
    void keyPressEvent(QKeyEvent* event) override;
    // The board draws no focus mark: gaining or losing the keyboard repaints nothing.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // A region of the picture and the surface it shows, whose corner stands at Origin.
    struct ShownArea {
        const Surface* Source;
        QPoint Origin;
        QRegion Area;
    };

    QSize ContentsDeviceSize() const;
    // The widget region that shows a region of the picture.
    QRegion WidgetRegionShowing(const QRegion& pictureRegion) const;
    // The area now shows `source` standing at `origin`, whatever showed there before.
    void Show(const Surface& source, QPoint origin, const QRegion& area);
    // The client's PaintWindow, its presents gathered into one region.
    QRegion CollectPaint();
    // Repaints what was presented and not yet repainted, at once.
    void ShowHeldPresents();
    void PaintRequested();
    void PaintPicture(QPainter& painter, const QRegion& exposed);
    void SendMouse(MessageKind kind, QMouseEvent* event);
    void Send(const WindowMessage& message);

    WindowClient* Client = nullptr;
    const BoardFacts* BoardWords = nullptr;
    std::array<BoardAccessiblePart*, 1 + BoardPanelCount> Parts{};  // children of the widget
    std::map<int, QBasicTimer> Timers;                              // by our timer id
    std::vector<ShownArea> Shown;  // disjoint areas, in picture pixels
    QSize Picture;                 // once set
    bool PictureFollowsContents = true;
    Rgb Surround = 0;
    int Choice = 0;
    bool Collecting = false;  // inside CollectPaint: Present only gathers its region
    QRegion Collected;
    int HandlingMessages = 0;       // the client's messages under way, one inside another
    QRegion Held;                   // presented while they are, repainted once they are done
    bool RepaintRequested = false;  // PaintWindow is due
    bool PaintQueued = false;       // the call that makes it is on its way
};

}  // namespace morva
