// bare_window.cpp: morva-bare-window, the least a board window of the game must do, for
// scripts/bench-window to measure the game against: a top-level window of the game's size
// for a board of 12, 16 or 20 cells a side (the first argument), a menu bar of the game's
// seven Japanese labels, a column as wide as the game's side panels, and the grid of
// 32 x 32 images at the game's 33-pixel pitch and colours, with a hover frame that
// repaints only the cell it leaves and the cell it enters. A second argument, 1 to 3, shows
// it all at that zoom, as the game's zoom option does, on whole screen pixels. It prints
// nothing and quits on SIGTERM or after five minutes.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QVBoxLayout>
#include <csignal>
#include <optional>

namespace {

// The game's layout: side column, grid margins, cell pitch, and the window's size at zoom 1.
constexpr int SideWidth = 128;
constexpr int GridLeft = 4;
constexpr int GridTop = 12;
constexpr int CellPitch = 33;
constexpr int FrameLine = 2;
constexpr int WindowWidth(int side) { return side <= 12 ? 556 : side * 32 + 172; }
constexpr int WindowHeight(int side) { return side <= 12 ? 468 : side * 32 + 84; }

const QColor Background(0, 80, 0);
const QColor Grid(0, 255, 0);
const QColor HoverColour(255, 255, 0);

constexpr int LifetimeMilliseconds = 5 * 60 * 1000;

struct Cell {
    int X = 0;
    int Y = 0;
    bool operator==(const Cell&) const = default;
};

// A die seen from above, in a few colours: a white face, a dark rim and red pips.
QImage DieImage() {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255));
    QPainter painter(&image);
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(0, 0, 31, 31);
    for (const QPoint pip : {QPoint(8, 8), QPoint(16, 16), QPoint(24, 24)}) {
        painter.fillRect(pip.x() - 2, pip.y() - 2, 5, 5, QColor(255, 0, 0));
    }
    return image;
}

QImage EmptyImage() {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Background);
    return image;
}

class BoardFloor final : public QFrame {
public:
    BoardFloor(int side, int zoom) : Side(side), Zoom(zoom), Die(DieImage()), Empty(EmptyImage()) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(FrameLine);
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.setClipRegion(event->region());
        drawFrame(&painter);
        const QRect dirty = event->rect() & contentsRect();
        painter.fillRect(dirty, Background);
        // From here on in the picture's own pixels, each Zoom screen pixels wide.
        painter.translate(FrameLine, FrameLine);
        painter.scale(Zoom, Zoom);
        // Lines as one-pixel fills, which a zoom widens exactly, as a pen's are not.
        const int far = CellPitch * Side;
        for (int i = 0; i <= Side; ++i) {
            const int at = CellPitch * i;
            painter.fillRect(GridX(at), GridY(0), 1, far + 1, Grid);
            painter.fillRect(GridX(0), GridY(at), far + 1, 1, Grid);
        }
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                const QRect cell = CellRect({x, y});
                if (WidgetRect(cell).intersects(dirty)) {
                    painter.drawImage(cell.topLeft(), ImageOf({x, y}));
                }
            }
        }
        if (Hover) {
            const QRect frame = CellRect(*Hover).adjusted(1, 1, -1, -1);
            painter.fillRect(frame.left(), frame.top(), frame.width(), 1, HoverColour);
            painter.fillRect(frame.left(), frame.bottom(), frame.width(), 1, HoverColour);
            painter.fillRect(frame.left(), frame.top(), 1, frame.height(), HoverColour);
            painter.fillRect(frame.right(), frame.top(), 1, frame.height(), HoverColour);
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override { HoverOn(CellAt(event->position())); }
    void leaveEvent(QEvent*) override { HoverOn(std::nullopt); }

private:
    // In picture pixels, from the contents' corner.
    static int GridX(int x) { return SideWidth + GridLeft + x; }
    static int GridY(int y) { return GridTop + y; }

    static QRect CellRect(Cell cell) {
        return {GridX(1 + CellPitch * cell.X), GridY(1 + CellPitch * cell.Y), 32, 32};
    }

    QRect WidgetRect(const QRect& picture) const {
        return {FrameLine + picture.x() * Zoom, FrameLine + picture.y() * Zoom,
                picture.width() * Zoom, picture.height() * Zoom};
    }

    // The four centre cells hold dice, as a game's standard start does.
    const QImage& ImageOf(Cell cell) const {
        const int low = Side / 2 - 1;
        const bool centre =
            (cell.X == low || cell.X == low + 1) && (cell.Y == low || cell.Y == low + 1);
        return centre ? Die : Empty;
    }

    std::optional<Cell> CellAt(QPointF point) const {
        const int x = (static_cast<int>(point.x()) - FrameLine) / Zoom - GridX(1);
        const int y = (static_cast<int>(point.y()) - FrameLine) / Zoom - GridY(1);
        if (x < 0 || y < 0) return std::nullopt;
        const Cell cell{x / CellPitch, y / CellPitch};
        // The grid line right of and below each image belongs to no cell.
        if (cell.X >= Side || cell.Y >= Side || x % CellPitch == 32 || y % CellPitch == 32) {
            return std::nullopt;
        }
        return cell;
    }

    void HoverOn(std::optional<Cell> cell) {
        if (cell == Hover) return;
        if (Hover) update(WidgetRect(CellRect(*Hover)));
        if (cell) update(WidgetRect(CellRect(*cell)));
        Hover = cell;
    }

    int Side;
    int Zoom;
    QImage Die;
    QImage Empty;
    std::optional<Cell> Hover;
};

int TerminationPipe[2] = {-1, -1};

void OnTerminate(int) {
    const char byte = 0;
    // Nothing to do if the pipe is full: a quit is on its way already.
    [[maybe_unused]] const ssize_t written = ::write(TerminationPipe[1], &byte, 1);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int side = arguments.size() > 1 ? arguments[1].toInt() : 12;
    if (side != 12 && side != 16 && side != 20) return 2;
    const int zoom = arguments.size() > 2 ? arguments[2].toInt() : 1;
    if (zoom < 1 || zoom > 3) return 2;

    // SIGTERM ends the event loop, so the program leaves as after a quit.
    if (::pipe2(TerminationPipe, O_CLOEXEC | O_NONBLOCK) != 0) return 1;
    QSocketNotifier terminated(TerminationPipe[0], QSocketNotifier::Read);
    QObject::connect(&terminated, &QSocketNotifier::activated, &application,
                     &QCoreApplication::quit);
    std::signal(SIGTERM, OnTerminate);
    QTimer::singleShot(LifetimeMilliseconds, &application, &QCoreApplication::quit);

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* menu = new QMenuBar;
    // The game's own labels: a Japanese window loads and shapes a Japanese face for them,
    // as the game does.
    for (const char* item : {"終了(&X)", "新しいｹﾞｰﾑ(&N)", "スコア(&R)", "設定(&S)",
                             "ﾊﾞｰｼﾞｮﾝ情報(&A)", "ﾍﾙﾌﾟ(&H)", "ｵﾌﾟｼｮﾝ(&O)"}) {
        menu->addAction(QString::fromUtf8(item));
    }
    layout->setMenuBar(menu);
    layout->addWidget(new BoardFloor(side, zoom));
    // The menu bar keeps its height; the rest grows with the zoom.
    const int menuHeight = menu->sizeHint().height();
    const QSize size(WindowWidth(side) * zoom,
                     (WindowHeight(side) - menuHeight) * zoom + menuHeight);
    window.resize(size);
    // Centred on the screen, as the game places its window.
    const QSize screen = window.screen()->size();
    window.move((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
    window.show();
    return application.exec();
}
