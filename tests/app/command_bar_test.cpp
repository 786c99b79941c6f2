// command_bar_test.cpp: the menu bar's items laid out once and kept in step with their
// labels, the font and the height, and a pointer over the bar repainting only the items it
// leaves and enters.
#include "app/command_bar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <vector>

namespace morva {
namespace {

class CommandBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* label : {"終了", "新規ゲーム", "成績"}) {
            Items.push_back(new QAction(QString::fromUtf8(label), &Bar));
            Bar.addAction(Items.back());
        }
        Bar.resize(Bar.sizeHint());
        Bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Bar));
    }

    CommandBar Bar;
    std::vector<QAction*> Items;
};

TEST_F(CommandBarTest, TheLayoutFollowsALabelTheFontAndTheHeight) {
    const QRect first = Bar.ItemRect(Items[0]);
    const QRect second = Bar.ItemRect(Items[1]);
    EXPECT_EQ(second.left(), first.right() + 1);

    Items[0]->setText(QString::fromUtf8("ゲームを終了する"));
    EXPECT_GT(Bar.ItemRect(Items[0]).width(), first.width());
    EXPECT_EQ(Bar.ItemRect(Items[1]).left(), Bar.ItemRect(Items[0]).right() + 1);
    EXPECT_EQ(Bar.sizeHint().width(), Bar.ItemRect(Items[2]).right() + 1);

    const int before = Bar.ItemRect(Items[1]).width();
    QFont larger = Bar.font();
    larger.setPixelSize(QFontInfo(larger).pixelSize() * 2);
    Bar.setFont(larger);
    EXPECT_GT(Bar.ItemRect(Items[1]).width(), before);

    Bar.resize(Bar.width(), Bar.height() + 10);
    EXPECT_EQ(Bar.ItemRect(Items[2]).height(), Bar.height());
}

// Records the region of every paint the bar gets.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget& widget) { widget.installEventFilter(this); }
    QRegion Painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) Painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

TEST_F(CommandBarTest, APointerOverTheBarRepaintsTheItemsItLeavesAndEnters) {
    QTest::mouseMove(&Bar, Bar.ItemRect(Items[0]).center());
    QApplication::processEvents();
    PaintRecorder recorder(Bar);
    QTest::mouseMove(&Bar, Bar.ItemRect(Items[1]).center());
    QApplication::processEvents();
    EXPECT_EQ(recorder.Painted, QRegion(Bar.ItemRect(Items[0])) + Bar.ItemRect(Items[1]));

    // Within the same item nothing is repainted.
    recorder.Painted = QRegion();
    QTest::mouseMove(&Bar, Bar.ItemRect(Items[1]).center() + QPoint(1, 0));
    QApplication::processEvents();
    EXPECT_TRUE(recorder.Painted.isEmpty());
}

}  // namespace
}  // namespace morva
