// app_icon.cpp: icon 128 from the game's own pixel art.
#include "app/app_icon.h"

#include <QApplication>
#include <QEvent>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "window/face_art.h"

namespace morva {

QImage AppIconImage(int size) {
    const PixelArt art = DrawAppIcon(size);
    QImage image(art.Width, art.Height, QImage::Format_ARGB32);
    for (int y = 0; y < art.Height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < art.Width; ++x) {
            row[x] = art.IsClear(x, y) ? qRgba(0, 0, 0, 0) : art.At(x, y);
        }
    }
    return image;
}

namespace {

constexpr int IconAtTheLatestMilliseconds = 250;

// Waits for the first paint of its widget, then sets the icon from the event loop, after
// that paint has reached the screen.
class IconAfterPaint final : public QObject {
public:
    explicit IconAfterPaint(QWidget& shown) : QObject(&shown) {
        shown.installEventFilter(this);
        QTimer::singleShot(IconAtTheLatestMilliseconds, this, &IconAfterPaint::SetIcon);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QTimer::singleShot(0, this, &IconAfterPaint::SetIcon);
        }
        return false;
    }

private:
    void SetIcon() {
        if (Done) return;
        Done = true;
        QApplication::setWindowIcon(AppIcon());
        deleteLater();
    }

    bool Done = false;
};

}  // namespace

void SetApplicationIconAfterFirstPaint(QWidget& shown) { new IconAfterPaint(shown); }

QIcon AppIcon() {
    // Drawn once: the application, the main window and the help window all show it.
    static const QIcon icon = [] {
        QIcon drawn;
        for (int size : AppIconSizes) {
            if (size <= WindowIconLargest) drawn.addPixmap(QPixmap::fromImage(AppIconImage(size)));
        }
        return drawn;
    }();
    return icon;
}

}  // namespace morva
