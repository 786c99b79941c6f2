// call_after_paint_test.cpp: a call asked for while a window has a paint to come is made
// after that paint, once however often it was asked; without a paint it still comes.
#include "app/call_after_paint.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

namespace morva {
namespace {

// A window that writes down each of its paints.
class PaintedWindow final : public QWidget {
public:
    explicit PaintedWindow(std::vector<std::string>& log) : Log(log) { resize(100, 100); }

protected:
    void paintEvent(QPaintEvent*) override { Log.push_back("paint"); }

private:
    std::vector<std::string>& Log;
};

TEST(CallAfterPaint, TheCallComesAfterThePaintThatWasToComeAndOnce) {
    std::vector<std::string> log;
    PaintedWindow window(log);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.empty(); }));
    log.clear();
    CallAfterPaint later([&] { log.push_back("call"); });
    later.Watch(window);
    // Asked before the update that a move's frame would be, and again after it.
    later.Request();
    window.update();
    later.Request();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() >= 2; }));
    EXPECT_EQ(log, (std::vector<std::string>{"paint", "call"}));
    // Nothing more comes of it, paint or no paint.
    window.update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() >= 3; }));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"paint", "call", "paint"}));
}

TEST(CallAfterPaint, WithoutAPaintTheCallStillComesAndFlushOrCancelEndIt) {
    int calls = 0;
    QWidget hidden;
    CallAfterPaint later([&] { ++calls; });
    later.Watch(hidden);
    later.Request();
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls == 1; }));
    later.Request();
    later.Flush();
    EXPECT_EQ(calls, 2) << "flushed at once";
    later.Flush();
    EXPECT_EQ(calls, 2) << "nothing due";
    later.Request();
    later.Cancel();
    QWidget other;
    CallAfterPaint control([&] { calls += 10; });
    control.Watch(other);
    control.Request();
    // The control's call comes no sooner than the cancelled one would have, asked first.
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls >= 12; }));
    EXPECT_EQ(calls, 12) << "the cancelled call came too";
}

}  // namespace
}  // namespace morva
