// command_bar.h: the main window's menu bar, whose items are commands in their own right:
// a click on an item runs it at once. An item may have a drop-down, which its command opens
// under it. The bar registers no keys: the "&" letter is only drawn underlined, and the
// accelerator table owns the Alt+letters.
#pragma once

#include <QAction>
#include <QMenu>
#include <QVector>
#include <QWidget>
#include <initializer_list>

namespace morva {

class CommandBar : public QWidget {
public:
    explicit CommandBar(QWidget* parent = nullptr);

    // The rectangle of the item of that action, or an empty one.
    QRect ItemRect(QAction* action) const;

    // Gives an item already on the bar a drop-down, to be filled by the caller. A press on
    // the item runs its command at once rather than on the release, as a menu opens.
    QMenu* AddDropDown(QAction* item);
    // Shows the item's drop-down just below it, the item drawn pressed while it is open.
    void OpenDropDown(QAction* item);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void actionEvent(QActionEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QAction* ActionAt(const QPoint& point) const;
    // The items' rectangles, the labels measured once for their texts and the font.
    const QVector<QRect>& ItemRects() const;
    // Repaints the items of these actions, where they are drawn.
    void UpdateItems(std::initializer_list<const QAction*> items);

    QAction* Hovered = nullptr;
    QAction* Pressed = nullptr;
    QAction* Opened = nullptr;  // the item whose drop-down is open
    mutable QVector<QRect> Layout;
    mutable bool Measured = false;
};

}  // namespace morva
