// board_widget.cpp: mouse and timer events to WindowMessages, the window picture, and the
// message boxes and pauses of the Qt host.
#include "platform/board_widget.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/qt_internals.h"

namespace morva {
namespace {

QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

QSize PrimaryScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

BoardWidget::BoardWidget(ScreenSizeSource screenSize, QWidget* parent)
    : QFrame(parent), Screen(std::move(screenSize)) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setCursor(Qt::ArrowCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Every paint covers the client area with the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

BoardWidget::~BoardWidget() = default;

void BoardWidget::SetClient(WindowClient* client) { Client = client; }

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
    repaint(contentsRect().x() + x, contentsRect().y() + y, sourceRect.Width(),
            sourceRect.Height());
    PresentingOnly = false;
}

void BoardWidget::RequestRepaint() {
    RepaintRequested = true;
    update();
}

Size BoardWidget::ScreenSize() const {
    const QSize screen = Screen();
    return {screen.width(), screen.height()};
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
    painter.drawImage(contentsRect().topLeft(), Picture.Internals().Image);
    drawFrame(&painter);
}

void BoardWidget::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const QRect area = contentsRect();
    Picture = Surface(std::max(area.width(), 0), std::max(area.height(), 0));
    Picture.Fill(Picture.Bounds(), palette().color(QPalette::Window).rgb() & 0xFFFFFFu);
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
    const QPoint point = event->position().toPoint();
    // Qt grabs the mouse while a button is held; the window proper does not, so events
    // outside the client area are not its own.
    if (!contentsRect().contains(point)) return;
    const QPoint client = point - contentsRect().topLeft();
    Send({kind, static_cast<int16_t>(client.x()), static_cast<int16_t>(client.y()), 0});
}

void BoardWidget::Send(const WindowMessage& message) {
    if (Client != nullptr) Client->PreTranslateMessage(message);
}

}  // namespace morva
