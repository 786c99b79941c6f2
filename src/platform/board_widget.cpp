// board_widget.cpp: mouse and timer events to WindowMessages, the window picture at its
// zoom, and the message boxes, pauses and input dropping of the Qt host.
#include "platform/board_widget.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>

#include "platform/qt_internals.h"

namespace morva {
namespace {

QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Swallows the player's presses, releases, keys and shortcuts while it is installed.
class InputDropper final : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::ShortcutOverride:
                // Accepted, the key is no shortcut's; the key press itself is dropped below.
                event->accept();
                return true;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Shortcut:
            case QEvent::Wheel:
                return true;
            default:
                return false;
        }
    }
};

}  // namespace

BoardWidget::BoardWidget(ScreenAreaSource screen, QWidget* parent)
    : QFrame(parent), Screen(std::move(screen)) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setCursor(Qt::ArrowCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Every paint covers the client area with the picture and its surround.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Surround = palette().color(QPalette::Window).rgb() & 0xFFFFFFu;
}

BoardWidget::~BoardWidget() = default;

void BoardWidget::SetClient(WindowClient* client) { Client = client; }

void BoardWidget::SetPictureSize(QSize picture) {
    PictureFollowsContents = false;
    if (picture == PictureSize()) return;
    Picture = Surface(picture.width(), picture.height());
    // Whatever part of the picture the client does not present shows the surround.
    Picture.Fill(Picture.Bounds(), Surround);
    RepaintRequested = true;
    update();
}

QSize BoardWidget::PictureSize() const { return {Picture.Width(), Picture.Height()}; }

void BoardWidget::SetSurroundColour(Rgb colour) {
    Surround = colour;
    update();
}

void BoardWidget::SetZoomChoice(int choice) {
    Choice = choice == 0 ? 0 : std::clamp(choice, MinZoom, MaxZoom);
    update();
}

int BoardWidget::RequestedZoom() const {
    return Choice != 0 ? Choice : AutomaticZoom(devicePixelRatioF());
}

PictureLayout BoardWidget::Layout() const {
    if (PictureFollowsContents) return {};
    return LayOutPicture(ContentsDeviceSize(), PictureSize(), RequestedZoom());
}

QSize BoardWidget::SizeFor(QSize picture, int zoom) const {
    const double ratio = devicePixelRatioF();
    const int edge = 2 * frameWidth();
    return {static_cast<int>(std::ceil(picture.width() * zoom / ratio)) + edge,
            static_cast<int>(std::ceil(picture.height() * zoom / ratio)) + edge};
}

QSize BoardWidget::ContentsDeviceSize() const {
    const double ratio = devicePixelRatioF();
    const QSize contents = contentsRect().size();
    return {static_cast<int>(contents.width() * ratio),
            static_cast<int>(contents.height() * ratio)};
}

QRect BoardWidget::WidgetRectShowing(const QRect& pictureRect) const {
    const double ratio = devicePixelRatioF();
    const QRectF device = ContentsRect(Layout(), pictureRect);
    const QRectF logical(device.topLeft() / ratio, device.size() / ratio);
    // One pixel more on each side covers the rounding to whole screen pixels.
    return logical.toAlignedRect().translated(contentsRect().topLeft()).adjusted(-1, -1, 1, 1);
}

void BoardWidget::StartTimer(int id, int periodMilliseconds) {
    Timers[id].start(periodMilliseconds, Qt::PreciseTimer, this);
}

void BoardWidget::StopTimer(int id) {
    const auto timer = Timers.find(id);
    if (timer != Timers.end()) timer->second.stop();
}

void BoardWidget::ShowMessageBox(std::string_view caption, std::string_view text,
                                 MessageBoxIcon icon) {
    QMessageBox box(
        icon == MessageBoxIcon::Warning ? QMessageBox::Warning : QMessageBox::Information,
        ToQString(caption), ToQString(text), QMessageBox::Ok, this);
    box.exec();
    // Without a window manager nobody hands the keyboard back once the box is gone.
    window()->activateWindow();
}

void BoardWidget::Pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void BoardWidget::Present(const Surface& source, const Rect& sourceRect, int x, int y) {
    Picture.Copy(source, sourceRect, x, y);
    if (Painting) return;
    // repaint() paints and flushes before it returns, which is what makes this immediate.
    PresentingOnly = true;
    repaint(WidgetRectShowing(QRect(x, y, sourceRect.Width(), sourceRect.Height())));
    PresentingOnly = false;
}

void BoardWidget::RequestRepaint() {
    RepaintRequested = true;
    update();
}

Size BoardWidget::ScreenSize() const {
    // In the screen's own pixels: a scaled screen shows the picture on more of them.
    const QSize screen = Screen().Size * devicePixelRatioF();
    return {screen.width(), screen.height()};
}

void BoardWidget::DiscardPendingInput() {
    // What came during the pauses waits in the window system's queue; handling it now with
    // the dropper installed empties the queue of input. Timers wait for the event loop.
    InputDropper dropper;
    QApplication::instance()->installEventFilter(&dropper);
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    QApplication::instance()->removeEventFilter(&dropper);
}

void BoardWidget::paintEvent(QPaintEvent* event) {
    // A Present's repaint may also flush a pending repaint request; that one still needs
    // the client's paint.
    if (Client != nullptr && (!PresentingOnly || RepaintRequested)) {
        RepaintRequested = false;
        Painting = true;
        Client->PaintWindow();
        Painting = false;
    }
    QPainter painter(this);
    painter.setClipRegion(event->region());
    drawFrame(&painter);
    const QImage& image = Picture.Internals().Image;
    if (PictureFollowsContents) {
        painter.drawImage(contentsRect().topLeft(), image);
        return;
    }
    // From here on one unit is one screen pixel, and the contents start on a whole one.
    const QTransform toDevice = painter.deviceTransform();
    const QPointF corner = toDevice.map(QPointF(contentsRect().topLeft()));
    const QPoint origin(static_cast<int>(std::ceil(corner.x() - 1e-6)),
                        static_cast<int>(std::ceil(corner.y() - 1e-6)));
    painter.setWorldTransform(toDevice.inverted());
    const PictureLayout layout = Layout();
    const QRect contents(origin, ContentsDeviceSize());
    const QRect shown = ContentsRect(layout, image.rect()).translated(origin);
    const QRegion surround = QRegion(contents).subtracted(shown);
    for (const QRect& part : surround) painter.fillRect(part, QColor::fromRgb(Surround));
    const QRect exposed = toDevice.mapRect(QRectF(event->rect())).toAlignedRect();
    const QRect source = PictureRectCovering(layout, exposed.translated(-origin), image.size());
    if (source.isEmpty()) return;
    painter.drawImage(ContentsRect(layout, source).translated(origin), image, source);
}

void BoardWidget::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    if (!PictureFollowsContents) return;
    const QRect area = contentsRect();
    Picture = Surface(std::max(area.width(), 0), std::max(area.height(), 0));
    Picture.Fill(Picture.Bounds(), Surround);
    RepaintRequested = true;
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) SendMouse(MessageKind::LeftButtonDown, event);
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) SendMouse(MessageKind::LeftButtonUp, event);
}

void BoardWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // Not passed to mousePressEvent: the second press of a double click is its own event.
    if (event->button() == Qt::LeftButton) SendMouse(MessageKind::LeftButtonDoubleClick, event);
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) { SendMouse(MessageKind::MouseMove, event); }

namespace {

BoardKey BoardKeyOf(int key) {
    switch (key) {
        case Qt::Key_Left:
            return BoardKey::CursorLeft;
        case Qt::Key_Right:
            return BoardKey::CursorRight;
        case Qt::Key_Up:
            return BoardKey::CursorUp;
        case Qt::Key_Down:
            return BoardKey::CursorDown;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return BoardKey::Place;
        case Qt::Key_Q:
            return BoardKey::SpinLeft;
        case Qt::Key_E:
            return BoardKey::SpinRight;
        case Qt::Key_W:
            return BoardKey::TipNorth;
        case Qt::Key_A:
            return BoardKey::TipWest;
        case Qt::Key_S:
            return BoardKey::TipSouth;
        case Qt::Key_D:
            return BoardKey::TipEast;
        default:
            return BoardKey::None;
    }
}

}  // namespace

void BoardWidget::keyPressEvent(QKeyEvent* event) {
    constexpr Qt::KeyboardModifiers commandKeys =
        Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;
    const BoardKey key = BoardKeyOf(event->key());
    if (key == BoardKey::None || (event->modifiers() & commandKeys)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    Send({MessageKind::Key, 0, 0, 0, key});
}

void BoardWidget::timerEvent(QTimerEvent* event) {
    for (const auto& [id, timer] : Timers) {
        if (timer.isActive() && timer.timerId() == event->timerId()) {
            Send({MessageKind::Timer, 0, 0, id});
            return;
        }
    }
    QFrame::timerEvent(event);
}

void BoardWidget::SendMouse(MessageKind kind, QMouseEvent* event) {
    const QPointF point = event->position();
    // Qt grabs the mouse while a button is held; the window proper does not, so events
    // outside the client area are not its own.
    if (!contentsRect().contains(point.toPoint())) return;
    const QPointF device = (point - QPointF(contentsRect().topLeft())) * devicePixelRatioF();
    const QPoint inPicture = PicturePoint(Layout(), {static_cast<int>(std::floor(device.x())),
                                                     static_cast<int>(std::floor(device.y()))});
    const auto clamp16 = [](int v) { return std::clamp(v, INT16_MIN, INT16_MAX); };
    Send({kind, clamp16(inPicture.x()), clamp16(inPicture.y()), 0});
}

void BoardWidget::Send(const WindowMessage& message) {
    if (Client != nullptr) Client->PreTranslateMessage(message);
}

}  // namespace morva
