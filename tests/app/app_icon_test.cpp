// app_icon_test.cpp: the application icon as windows and the desktop get it — every size
// dice on a transparent background in the 16 classic colours with no blended edge, the window
// icon holding each size as drawn, and the PNG files the build wrote for installing.
#include "app/app_icon.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QTest>
#include <QWidget>
#include <set>

#include "window/face_art.h"

namespace morva {
namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Red = 0xFFFF0000;

const std::set<QRgb> ClassicSixteen = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFF808080,
    0xFFC0C0C0, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

TEST(AppIconImage, EverySizeIsTwoDiceOnTransparency) {
    for (int size : AppIconSizes) {
        SCOPED_TRACE(size);
        const QImage image = AppIconImage(size);
        ASSERT_EQ(image.size(), QSize(size, size));
        EXPECT_TRUE(image.hasAlphaChannel());
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)}) {
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
        }
        int opaque = 0, blended = 0, foreign = 0, white = 0, red = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) == 0) continue;
                if (qAlpha(pixel) != 255) {
                    ++blended;
                    continue;
                }
                ++opaque;
                if (!ClassicSixteen.count(pixel)) ++foreign;
                if (pixel == White) ++white;
                if (pixel == Red) ++red;
            }
        }
        EXPECT_EQ(blended, 0);
        EXPECT_EQ(foreign, 0);
        // The dice fill most of the square, the white one and the red one each a good part.
        EXPECT_GT(opaque, size * size / 2);
        EXPECT_GT(white, size * size / 8);
        EXPECT_GT(red, size * size / 8);
        // The white die lies up on the left, the red one down on the right, each near its
        // outer corner showing its plain face.
        const int inset = size / 8;
        EXPECT_EQ(image.pixel(inset, inset), White);
        EXPECT_EQ(image.pixel(size - 1 - inset, size - 1 - inset), Red);
    }
}

TEST(AppIcon, HandsOutEachWindowSizeAsDrawn) {
    const QIcon icon = AppIcon();
    for (int size : AppIconSizes) {
        SCOPED_TRACE(size);
        ASSERT_EQ(icon.availableSizes().contains(QSize(size, size)), size <= WindowIconLargest);
        if (size > WindowIconLargest) continue;
        EXPECT_EQ(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32),
                  AppIconImage(size));
    }
}

TEST(AppIcon, TheApplicationGetsItOnceTheWindowHasPaintedOrAtTheLatestAfterAQuarterSecond) {
    struct Case {
        const char* Name;
        bool Shown;
    };
    for (const Case c : {Case{"painted", true}, Case{"never painted", false}}) {
        SCOPED_TRACE(c.Name);
        QApplication::setWindowIcon(QIcon());
        QWidget window;
        window.resize(50, 50);
        SetApplicationIconAfterFirstPaint(window);
        EXPECT_TRUE(QApplication::windowIcon().isNull()) << "not before the first picture";
        if (c.Shown) {
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            // Set from the event loop right after the paint.
            QApplication::processEvents();
            EXPECT_FALSE(QApplication::windowIcon().isNull());
        } else {
            EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }, 2000));
        }
        EXPECT_EQ(QApplication::windowIcon().availableSizes(), AppIcon().availableSizes());
    }
    QApplication::setWindowIcon(QIcon());
}

TEST(AppIconFiles, TheBuildWroteEverySizeForTheIconTheme) {
    for (int size : AppIconSizes) {
        const QString path = QStringLiteral(MORVA_ICON_DIR "/%1x%1/apps/morva.png").arg(size);
        SCOPED_TRACE(path.toStdString());
        const QImage file(path);
        ASSERT_FALSE(file.isNull());
        EXPECT_TRUE(file.hasAlphaChannel());
        EXPECT_EQ(file.convertToFormat(QImage::Format_ARGB32), AppIconImage(size));
    }
}

}  // namespace
}  // namespace morva
