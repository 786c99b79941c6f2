// command_bar.h: the main window's menu bar, whose items are commands in their own right:
// a click on an item runs it at once. An item may have a drop-down, which its command opens
// under it. The bar registers no keys: the "&" letter is only drawn underlined, and the
// accelerator table owns the Alt+letters. F10 hands it the keyboard (TakeKeyboard): the
// arrows go from item to item, Return, Space or Down runs one, Escape gives the keyboard
// back. Assistive technologies see a menu bar of its items (command_bar_accessible.cpp).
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

    // The keyboard comes to the bar, on its first item; Escape or a command gives it back
    // to the window's board.
    void TakeKeyboard();
    // The item the keyboard stands on while the bar has it, else none.
    QAction* KeyboardItem() const { return hasFocus() ? Current : nullptr; }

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
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QAction* ActionAt(const QPoint& point) const;
    // The items' rectangles, the labels measured once for their texts and the font.
    const QVector<QRect>& ItemRects() const;
    // Repaints the items of these actions, where they are drawn.
    void UpdateItems(std::initializer_list<const QAction*> items);
    // The keyboard's item moves to `item`, which assistive technologies hear as a focus.
    void MoveKeyboardTo(QAction* item);
    void GiveKeyboardBack();

    QAction* Hovered = nullptr;
    QAction* Pressed = nullptr;
    QAction* Opened = nullptr;   // the item whose drop-down is open
    QAction* Current = nullptr;  // the keyboard's item
    mutable QVector<QRect> Layout;
    mutable bool Measured = false;
};

}  // namespace morva
