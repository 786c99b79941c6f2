// call_after_paint.h: a call made once a window has painted after it was asked for — so
// that what the call does never holds back the frame that the asking event drew — or,
// when no paint comes (a hidden window), a short while after it was asked. However often
// it is asked meanwhile, it is made once.
#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QWidget>
#include <functional>

namespace morva {

class CallAfterPaint final : public QObject {
public:
    explicit CallAfterPaint(std::function<void()> call) : Call(std::move(call)) {}

    // The window whose paints it waits for.
    void Watch(QWidget& window) { window.installEventFilter(this); }
    // The call is due after the window's next paint.
    void Request();
    // Makes a due call now.
    void Flush();
    // Forgets a due call.
    void Cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    std::function<void()> Call;
    bool Due = false;
    bool Painted = false;  // the window has painted since the call was last asked for
    QBasicTimer NoPaint;
};

}  // namespace morva
