// call_after_paint.cpp: a paint seen by the window's event filter posts the call as an
// event, which Qt hands out after the paint has been drawn and flushed.
#include "app/call_after_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimerEvent>

namespace morva {
namespace {

const QEvent::Type CallEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
// How long a call waits for a paint that may never come.
constexpr int NoPaintMilliseconds = 100;

}  // namespace

void CallAfterPaint::Request() {
    Due = true;
    // A paint under way when it is asked for again may show less than the latest change.
    Painted = false;
    NoPaint.start(NoPaintMilliseconds, this);
}

void CallAfterPaint::Flush() {
    if (!Due) return;
    Cancel();
    Call();
}

void CallAfterPaint::Cancel() {
    Due = false;
    NoPaint.stop();
}

bool CallAfterPaint::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint && Due && !Painted) {
        Painted = true;
        QCoreApplication::postEvent(this, new QEvent(CallEvent));
    }
    return false;
}

void CallAfterPaint::customEvent(QEvent* event) {
    // A call asked for again since, or made already, leaves its event nothing to do.
    if (event->type() == CallEvent && Painted) Flush();
}

void CallAfterPaint::timerEvent(QTimerEvent* event) {
    if (event->timerId() == NoPaint.timerId()) Flush();
}

}  // namespace morva
