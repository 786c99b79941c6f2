// board_widget.cpp: mouse and timer events to WindowMessages, the window picture at its
// zoom, and the message boxes of the Qt host.
#include "platform/board_widget.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/board_accessible.h"
#include "platform/qt_internals.h"

namespace morva {
namespace {

QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

BoardWidget::BoardWidget(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setCursor(Qt::ArrowCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Every paint covers the client area with the picture and its surround.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Surround = palette().color(QPalette::Window).rgb() & 0xFFFFFFu;
    InstallBoardAccessibility();
    for (std::size_t i = 0; i < Parts.size(); ++i) {
        Parts[i] = new BoardAccessiblePart(*this, static_cast<int>(i) - 1);
    }
}

BoardWidget::~BoardWidget() = default;

void BoardWidget::SetClient(WindowClient* client) {
    Client = client;
    // The surfaces shown so far are the old client's; a new one paints first.
    Shown.clear();
    update();
    if (Client != nullptr) RequestRepaint();
}

void BoardWidget::SetFacts(const BoardFacts* facts) {
    BoardWords = facts;
    FactsChanged(FactsChange::Board, 0, 0);
}

bool BoardWidget::Listening() const { return QAccessible::isActive(); }

void BoardWidget::FactsChanged(FactsChange change, int x, int y) {
    AnnounceBoardChange(*this, change, x, y);
}

BoardAccessiblePart& BoardWidget::AccessiblePart(int kind) const {
    return *Parts[static_cast<std::size_t>(kind + 1)];
}

QRect BoardWidget::ScreenRectShowing(const Rect& pictureRect) const {
    const QRegion shown = WidgetRegionShowing(
        QRegion(pictureRect.Left, pictureRect.Top, pictureRect.Width(), pictureRect.Height()));
    const QRect bounds = shown.boundingRect().adjusted(1, 1, -1, -1);
    return QRect(mapToGlobal(bounds.topLeft()), bounds.size());
}

void BoardWidget::SetPictureSize(QSize picture) {
    PictureFollowsContents = false;
    if (picture == Picture) return;
    Picture = picture;
    update();
}

QSize BoardWidget::PictureSize() const {
    return PictureFollowsContents ? ContentsDeviceSize() : Picture;
}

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

QRegion BoardWidget::WidgetRegionShowing(const QRegion& pictureRegion) const {
    const double ratio = devicePixelRatioF();
    const PictureLayout layout = Layout();
    const QPoint corner = contentsRect().topLeft();
    QRegion region;
    for (const QRect& pictureRect : pictureRegion) {
        const QRectF device = ContentsRect(layout, pictureRect);
        const QRectF logical(device.topLeft() / ratio, device.size() / ratio);
        // One pixel more on each side covers the rounding to whole screen pixels.
        region += logical.toAlignedRect().translated(corner).adjusted(-1, -1, 1, 1);
    }
    return region;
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
    ShowMessageBoxWithOffer(caption, text, icon, {});
}

bool BoardWidget::ShowMessageBoxWithOffer(std::string_view caption, std::string_view text,
                                          MessageBoxIcon icon, std::string_view offer) {
    // The box shows over what was presented; inside it, each message shows its own.
    ShowHeldPresents();
    const int handling = std::exchange(HandlingMessages, 0);
    QMessageBox box(
        icon == MessageBoxIcon::Warning ? QMessageBox::Warning : QMessageBox::Information,
        ToQString(caption), ToQString(text), QMessageBox::Ok, this);
    const QAbstractButton* offered =
        offer.empty() ? nullptr : box.addButton(ToQString(offer), QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    HandlingMessages = handling;
    // Without a window manager nobody hands the keyboard back once the box is gone.
    window()->activateWindow();
    return offered != nullptr && box.clickedButton() == offered;
}

void BoardWidget::Present(const Surface& source, std::span<const Rect> changed, int x, int y) {
    const QRect bounds(0, 0, source.Width(), source.Height());
    QRegion area;
    for (const Rect& rect : changed) {
        area += QRect(rect.Left, rect.Top, rect.Width(), rect.Height()).intersected(bounds);
    }
    if (area.isEmpty()) return;
    area.translate(x, y);
    Show(source, {x, y}, area);
    if (Collecting) {
        Collected += area;
        return;
    }
    Held += area;
    if (HandlingMessages == 0) ShowHeldPresents();
}

void BoardWidget::ShowHeldPresents() {
    if (Held.isEmpty()) return;
    // repaint() paints and flushes before it returns, which is what makes this immediate.
    repaint(WidgetRegionShowing(std::exchange(Held, QRegion())));
}

void BoardWidget::Show(const Surface& source, QPoint origin, const QRegion& area) {
    for (ShownArea& shown : Shown) shown.Area -= area;
    std::erase_if(Shown, [](const ShownArea& shown) { return shown.Area.isEmpty(); });
    for (ShownArea& shown : Shown) {
        if (shown.Source == &source && shown.Origin == origin) {
            shown.Area += area;
            return;
        }
    }
    Shown.push_back({&source, origin, area});
}

void BoardWidget::RequestRepaint() {
    RepaintRequested = true;
    if (PaintQueued) return;
    PaintQueued = true;
    // After the message being handled, as an update would come, but without marking the
    // whole window: the client's presents say what to repaint.
    QMetaObject::invokeMethod(this, &BoardWidget::PaintRequested, Qt::QueuedConnection);
}

void BoardWidget::PaintRequested() {
    PaintQueued = false;
    if (!RepaintRequested) return;
    RepaintRequested = false;
    update(WidgetRegionShowing(CollectPaint()));
}

QRegion BoardWidget::CollectPaint() {
    if (Client == nullptr) return {};
    Collected = QRegion();
    Collecting = true;
    Client->PaintWindow();
    Collecting = false;
    return std::exchange(Collected, QRegion());
}

void BoardWidget::paintEvent(QPaintEvent* event) {
    // A paint that comes before a requested PaintWindow takes its presents in; what they
    // show beyond this paint follows in the next.
    if (RepaintRequested) {
        RepaintRequested = false;
        const QRegion later = WidgetRegionShowing(CollectPaint()).subtracted(event->region());
        if (!later.isEmpty()) update(later);
    }
    QPainter painter(this);
    painter.setClipRegion(event->region());
    // The style's edge costs as much as a cell's picture: drawn only where it is exposed.
    if (!contentsRect().contains(event->region().boundingRect())) drawFrame(&painter);
    PaintPicture(painter, event->region());
}

void BoardWidget::PaintPicture(QPainter& painter, const QRegion& exposed) {
    // From here on one unit is one screen pixel, and the contents start on a whole one.
    const QTransform toDevice = painter.deviceTransform();
    const QPointF corner = toDevice.map(QPointF(contentsRect().topLeft()));
    const QPoint origin(static_cast<int>(std::ceil(corner.x() - 1e-6)),
                        static_cast<int>(std::ceil(corner.y() - 1e-6)));
    painter.setWorldTransform(toDevice.inverted());
    const PictureLayout layout = Layout();
    const QRect contents(origin, ContentsDeviceSize());
    const QSize picture = PictureSize();
    // The picture pixels under the exposed screen pixels, within the picture.
    QRegion source;
    QRegion surround;
    for (const QRect& rect : exposed) {
        const QRect device = toDevice.mapRect(QRectF(rect)).toAlignedRect().intersected(contents);
        source += PictureRectCovering(layout, device.translated(-origin), picture);
        surround += device;
    }
    // Each shown area there from its own surface, the surround around them.
    for (const ShownArea& shown : Shown) {
        const QImage& image = shown.Source->Internals().Image;
        for (const QRect& part : shown.Area.intersected(source)) {
            const QRect target = ContentsRect(layout, part).translated(origin);
            painter.drawImage(target, image, part.translated(-shown.Origin));
            surround -= target;
        }
    }
    for (const QRect& part : surround) painter.fillRect(part, QColor::fromRgb(Surround));
}

void BoardWidget::focusInEvent(QFocusEvent*) {
    // After the widget's own focus event: the cursor's cell takes the focus within it.
    if (!QAccessible::isActive() || BoardWords == nullptr) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus() && BoardWords != nullptr) {
                FactsChanged(FactsChange::Cursor, BoardWords->CursorColumn(),
                             BoardWords->CursorRow());
            }
        },
        Qt::QueuedConnection);
}

void BoardWidget::focusOutEvent(QFocusEvent*) {}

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
    if (Client == nullptr) return;
    ++HandlingMessages;
    Client->PreTranslateMessage(message);
    if (--HandlingMessages == 0) ShowHeldPresents();
}

}  // namespace morva
