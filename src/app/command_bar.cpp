// command_bar.cpp: lays out, paints and clicks the items of the menu bar with the style's
// own menu-bar drawing.
#include "app/command_bar.h"

#include <QAccessible>
#include <QActionEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>

#include "app/command_bar_accessible.h"

namespace morva {

namespace {

constexpr int ItemPaddingX = 8;
constexpr int ItemPaddingY = 3;

}  // namespace

CommandBar::CommandBar(QWidget* parent) : QWidget(parent) {
    // A click on the bar must leave the keyboard with the board.
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    InstallCommandBarAccessibility();
}

QRect CommandBar::ItemRect(QAction* action) const {
    const qsizetype index = actions().indexOf(action);
    return index < 0 ? QRect() : ItemRects()[index];
}

QMenu* CommandBar::AddDropDown(QAction* item) {
    auto* menu = new QMenu(this);
    item->setMenu(menu);
    connect(menu, &QMenu::aboutToHide, this, [this] {
        Opened = nullptr;
        // The pointer may have left the bar while the drop-down held it.
        Hovered = nullptr;
        update();
    });
    return menu;
}

void CommandBar::OpenDropDown(QAction* item) {
    QMenu* menu = item->menu();
    if (menu == nullptr) return;
    Opened = item;
    update();
    menu->popup(mapToGlobal(ItemRect(item).bottomLeft() + QPoint(0, 1)));
}

const QVector<QRect>& CommandBar::ItemRects() const {
    // Measuring the labels means font fallback and shaping: it is done again only when a
    // label, the font or the style changes; a new height only stretches the rectangles.
    if (!Measured) {
        Layout.clear();
        const QFontMetrics metrics = fontMetrics();
        int x = 0;
        for (const QAction* action : actions()) {
            const QSize text = metrics.size(Qt::TextShowMnemonic, action->text());
            const int width = text.width() + 2 * ItemPaddingX;
            Layout.push_back(QRect(x, 0, width, height()));
            x += width;
        }
        Measured = true;
    }
    for (QRect& rect : Layout) rect.setHeight(height());
    return Layout;
}

void CommandBar::UpdateItems(std::initializer_list<const QAction*> items) {
    const QList<QAction*> all = actions();
    for (const QAction* item : items) {
        const qsizetype index = all.indexOf(item);
        if (index >= 0) update(ItemRects()[index]);
    }
}

QSize CommandBar::sizeHint() const {
    const QVector<QRect>& rects = ItemRects();
    const int width = rects.isEmpty() ? 0 : rects.back().right() + 1;
    return {width, fontMetrics().height() + 2 * ItemPaddingY};
}

QSize CommandBar::minimumSizeHint() const { return {0, sizeHint().height()}; }

void CommandBar::actionEvent(QActionEvent* event) {
    if (event->type() == QEvent::ActionRemoved) {
        if (Hovered == event->action()) Hovered = nullptr;
        if (Pressed == event->action()) Pressed = nullptr;
        if (Current == event->action()) Current = nullptr;
    }
    Measured = false;
    updateGeometry();
    update();
}

void CommandBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        Measured = false;
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

void CommandBar::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    QStyleOption area;
    area.initFrom(this);
    style()->drawControl(QStyle::CE_MenuBarEmptyArea, &area, &painter, this);
    const QList<QAction*> items = actions();
    const QVector<QRect>& rects = ItemRects();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (!event->region().intersects(rects[i])) continue;
        QStyleOptionMenuItem option;
        option.initFrom(this);
        option.rect = rects[i];
        option.text = items[i]->text();
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.menuRect = rect();
        option.state &= ~(QStyle::State_Selected | QStyle::State_Sunken | QStyle::State_HasFocus);
        if (!items[i]->isEnabled()) option.state &= ~QStyle::State_Enabled;
        // The keyboard's item shows as a pressed one: the style marks no other kind.
        const bool down = items[i] == Pressed || items[i] == Opened || items[i] == KeyboardItem();
        if (down || items[i] == Hovered) option.state |= QStyle::State_Selected;
        if (down) option.state |= QStyle::State_Sunken;
        style()->drawControl(QStyle::CE_MenuBarItem, &option, &painter, this);
    }
}

QAction* CommandBar::ActionAt(const QPoint& point) const {
    const QList<QAction*> items = actions();
    const QVector<QRect>& rects = ItemRects();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (rects[i].contains(point)) return items[i];
    }
    return nullptr;
}

void CommandBar::mouseMoveEvent(QMouseEvent* event) {
    QAction* action = ActionAt(event->position().toPoint());
    if (action != Hovered) {
        UpdateItems({Hovered, action});
        Hovered = action;
    }
}

void CommandBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    QAction* pressed = ActionAt(event->position().toPoint());
    if (pressed != nullptr && pressed->menu() != nullptr) {
        // A drop-down opens while the button is still down, as a menu does; a press on
        // the item of an open one closes it.
        if (pressed->menu()->isVisible()) {
            pressed->menu()->hide();
        } else if (pressed->isEnabled()) {
            pressed->trigger();
        }
        return;
    }
    Pressed = pressed;
    update();
}

void CommandBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    QAction* released = ActionAt(event->position().toPoint());
    QAction* pressed = Pressed;
    Pressed = nullptr;
    update();
    // Like a menu item, the command runs when the button comes up over the item it went
    // down on.
    if (pressed != nullptr && pressed == released && pressed->isEnabled()) pressed->trigger();
}

void CommandBar::TakeKeyboard() {
    const QList<QAction*> items = actions();
    if (items.isEmpty()) return;
    setFocus(Qt::ShortcutFocusReason);
    MoveKeyboardTo(items.front());
}

void CommandBar::MoveKeyboardTo(QAction* item) {
    UpdateItems({Current, item});
    Current = item;
    if (!QAccessible::isActive() || !hasFocus()) return;
    if (QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(this)) {
        const int index = static_cast<int>(actions().indexOf(item));
        if (QAccessibleInterface* entry = bar->child(index)) {
            QAccessibleEvent event(entry, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void CommandBar::GiveKeyboardBack() {
    // The window hands its keyboard to the board.
    window()->setFocus(Qt::ShortcutFocusReason);
}

void CommandBar::keyPressEvent(QKeyEvent* event) {
    const QList<QAction*> items = actions();
    const qsizetype count = items.size();
    const qsizetype index = items.indexOf(Current);
    if (count == 0 || index < 0 || (event->modifiers() & ~Qt::KeypadModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            MoveKeyboardTo(items[(index + count - 1) % count]);
            break;
        case Qt::Key_Right:
            MoveKeyboardTo(items[(index + 1) % count]);
            break;
        case Qt::Key_Home:
            MoveKeyboardTo(items.front());
            break;
        case Qt::Key_End:
            MoveKeyboardTo(items.back());
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Down: {
            // The command runs with the keyboard back on the board, as after a click.
            QAction* item = Current;
            GiveKeyboardBack();
            if (item->isEnabled()) item->trigger();
            break;
        }
        case Qt::Key_Escape:
            GiveKeyboardBack();
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void CommandBar::focusOutEvent(QFocusEvent* event) {
    UpdateItems({Current});
    QWidget::focusOutEvent(event);
}

void CommandBar::leaveEvent(QEvent*) {
    UpdateItems({Hovered});
    Hovered = nullptr;
}

}  // namespace morva
