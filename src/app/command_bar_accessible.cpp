// command_bar_accessible.cpp: the accessible menu bar of the command bar and its items.
#include "app/command_bar_accessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QRegularExpression>
#include <mutex>

#include "app/command_bar.h"

namespace morva {
namespace {

// Answers assistive technologies that ask about the command bar or one of its items. Qt hands the
// factory an object and gets a menu bar for a CommandBar, a menu item for an action whose parent
// is one, and null otherwise. The bar reaches its items through its list of actions, an item its
// bar through the action's parent. Both read the live objects at each call, so no copy here needs
// refreshing when they change.
CommandBar* BarOf(const QAction* action) { return dynamic_cast<CommandBar*>(action->parent()); }

class CommandItemAccessible final : public QAccessibleObject, public QAccessibleActionInterface {
public:
    // The action's parent must be a CommandBar, as the factory checks: the methods below use BarOf
    // without testing it for null.
    explicit CommandItemAccessible(QAction* action) : QAccessibleObject(action), Item(*action) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(BarOf(&Item));
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return SpokenItemText(Item.text());
        if (t == QAccessible::Accelerator) return AltLetter();
        return {};
    }
    QRect rect() const override {
        const CommandBar* bar = BarOf(&Item);
        const QRect item = bar->ItemRect(&Item);
        return QRect(bar->mapToGlobal(item.topLeft()), item.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.focused = BarOf(&Item)->KeyboardItem() == &Item;
        state.disabled = !Item.isEnabled();
        state.hasPopup = Item.menu() != nullptr;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface) {
            // The cast must come before the pointer turns into void*: the action interface is the
            // second base and does not lie at the object's start.
            return static_cast<QAccessibleActionInterface*>(this);
        }
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // A queued call belongs to the action, so it is dropped if the action is deleted before the
    // event loop gets to it.
    void doAction(const QString& name) override {
        // The command may open a dialog: it runs after the assistive technology's call.
        if (name == pressAction())
            QMetaObject::invokeMethod(&Item, &QAction::trigger, Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name != pressAction() || AltLetter().isEmpty()) return {};
        return {AltLetter()};
    }

private:
    QString AltLetter() const {
        // "&Game" gives Alt+G; a text with no "&" letter gives an empty string, which
        // keyBindingsForAction takes as no binding.
        return QKeySequence::mnemonic(Item.text()).toString(QKeySequence::PortableText);
    }

    QAction& Item;
};

class CommandBarAccessible final : public QAccessibleWidget {
public:
    explicit CommandBarAccessible(CommandBar* bar)
        : QAccessibleWidget(bar, QAccessible::MenuBar), Bar(*bar) {}

    int childCount() const override { return static_cast<int>(Bar.actions().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAction*> items = Bar.actions();
        if (index < 0 || index >= items.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(items[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // A child that is no action casts to null, which the list does not hold, so the answer is
        // -1.
        return static_cast<int>(Bar.actions().indexOf(qobject_cast<QAction*>(child->object())));
    }
    QAccessibleInterface* focusChild() const override {
        QAction* item = Bar.KeyboardItem();
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }

private:
    CommandBar& Bar;
};

QAccessibleInterface* CommandBarFactory(const QString&, QObject* object) {
    // CommandBar has no Q_OBJECT, so qobject_cast cannot be used for it.
    if (auto* bar = dynamic_cast<CommandBar*>(object)) return new CommandBarAccessible(bar);
    if (auto* action = qobject_cast<QAction*>(object); action && BarOf(action)) {
        return new CommandItemAccessible(action);
    }
    return nullptr;
}

}  // namespace

QString SpokenItemText(const QString& text) {
    QString spoken = text.section(QLatin1Char('\t'), 0, 0);
    // A letter in brackets goes whole, "Name(&N)" becoming "Name"; otherwise only the "&" goes,
    // "&Name" becoming "Name". An "&" at the very end marks no letter and stays.
    spoken.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&(?=.)")));
    return spoken;
}

void InstallCommandBarAccessibility() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(CommandBarFactory); });
}

}  // namespace morva
