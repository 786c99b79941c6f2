// command_bar.h: the main window's menu bar, whose items are commands in their own right:
// a click on an item runs it at once, with no drop-down. The bar registers no keys: the
// "&" letter is only drawn underlined, and the accelerator table owns the Alt+letters.
#pragma once

#include <QAction>
#include <QVector>
#include <QWidget>

namespace morva {

class CommandBar : public QWidget {
public:
    explicit CommandBar(QWidget* parent = nullptr);

    // The rectangle of the item of that action, or an empty one.
    QRect ItemRect(QAction* action) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void actionEvent(QActionEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QAction* ActionAt(const QPoint& point) const;
    QVector<QRect> ItemRects() const;

    QAction* Hovered = nullptr;
    QAction* Pressed = nullptr;
};

}  // namespace morva
