// board_accessible.cpp: the accessible interfaces of the board widget — the widget with
// its four parts, the table and its cells, the panels' texts — and the events of changes.
#include "platform/board_accessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <mutex>

#include "platform/board_widget.h"

namespace morva {
namespace {

// Answers an assistive technology's questions about the board widget, reading the widget's
// BoardFacts afresh at each call, and sends it events when those facts change. Qt reaches the
// widget and its parts through BoardFactory, which must be installed first. The cells have no
// QObject of their own, so the table part registers their interfaces by hand and finds them again
// by id. Cell, table and widget all take the key cursor's cell as the selected or focused one, so
// their answers have to agree.
constexpr int LargestSide = 20;
// The table and the three panels make 4 children; child index i stands for the part of kind i - 1.
constexpr int PartCount = 1 + BoardPanelCount;

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

QString BoardTableName() { return QCoreApplication::translate("BoardAccessible", "盤面"); }

// Qt caches the interface it makes for an object, so repeated calls give the same pointer and the
// caller must not delete it.
QAccessibleInterface* InterfaceOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// One square of the board; it follows the widget, and is no longer valid once the widget
// is gone or the board has shrunk past it.
class CellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // Both are kept as QPointers, which turn null when their object is destroyed, as a client may
    // still hold the cell then.
    CellAccessible(BoardAccessiblePart& table, int x, int y)
        : Table(&table), Widget(&table.Widget()), X(x), Y(y) {}

    bool isValid() const override {
        // The order matters: the widget is tested before its facts, and the facts before the side.
        // When a board of side 9 gives way to one of 7, the cell at X = 8 stays registered but
        // turns invalid, and it is valid again if the board grows back.
        return !Widget.isNull() && Widget->Facts() != nullptr &&
               X < Widget->Facts()->FactsBoardSide() && Y < Widget->Facts()->FactsBoardSide();
    }
    // With no object behind it, a cell is announced through its interface, never through a
    // QObject.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Widget ? Widget->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // This goes through Qt's cache, so it yields the very pointer that
    // TableAccessible::indexOfChild compares with itself.
    QAccessibleInterface* parent() const override { return Table ? InterfaceOf(Table) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        return FromUtf8(Widget->Facts()->CellName(X, Y));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        // CellArea is in picture pixels; the widget turns it into screen coordinates at its
        // current zoom.
        return Widget->ScreenRectShowing(Widget->Facts()->CellArea(X, Y));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) return state;
        state.focusable = true;
        state.selectable = true;
        // The cursor's cell is selected even while the keyboard is elsewhere, but it is focused
        // only while the widget has the focus.
        const bool cursor =
            Widget->Facts()->CursorColumn() == X && Widget->Facts()->CursorRow() == Y;
        state.focused = cursor && Widget->hasFocus();
        state.selected = cursor;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            // The cast is needed before the pointer becomes void*: the second base lies at another
            // address than the object's first one.
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return nullptr;
    }

    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return X; }
    int rowIndex() const override { return Y; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<BoardAccessiblePart> Table;
    QPointer<BoardWidget> Widget;
    int X;
    int Y;
};

// Without facts the side is 0, so the table has no children and its range checks refuse every
// index.
int SideOf(const BoardWidget& widget) {
    return widget.Facts() != nullptr ? widget.Facts()->FactsBoardSide() : 0;
}

// Makes the cell on first use, then looks it up by id. It checks no range, so x and y must lie on
// the board.
QAccessibleInterface* CellOf(BoardAccessiblePart& table, int x, int y) {
    return QAccessible::accessibleInterface(table.CellId(x, y));
}

// The board: its cells row by row.
class TableAccessible final : public QAccessibleObject, public QAccessibleTableInterface {
public:
    explicit TableAccessible(BoardAccessiblePart* part) : QAccessibleObject(part), Part(*part) {}

    QAccessibleInterface* parent() const override { return InterfaceOf(&Part.Widget()); }
    QAccessibleInterface* child(int index) const override {
        const int side = SideOf(Part.Widget());
        // This also keeps a side of 0 from reaching the division below. On a side of 8, index 10
        // is x = 2, y = 1.
        if (index < 0 || index >= side * side) return nullptr;
        return CellOf(Part, index % side, index / side);
    }
    int childCount() const override {
        const int side = SideOf(Part.Widget());
        return side * side;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // tableCellInterface is not const, hence the cast; it gives null for anything that is not
        // a cell.
        auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        if (cell == nullptr || child->parent() != this) return -1;
        // The inverse of child: row 1, column 2 on a side of 8 gives 1 * 8 + 2 = 10.
        return cell->rowIndex() * SideOf(Part.Widget()) + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point is in screen coordinates. Rounding to whole pixels can make neighbours
        // overlap, and then the first cell in row order wins.
        for (int i = 0; i < childCount(); ++i) {
            if (child(i)->rect().contains(x, y)) return child(i);
        }
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return {};
        const int side = SideOf(Part.Widget());
        return QStringLiteral("%1 %2 x %3").arg(BoardTableName()).arg(side).arg(side);
    }
    QRect rect() const override {
        const int side = SideOf(Part.Widget());
        // A side above 0 also proves that the facts are there, which the next line relies on.
        if (side == 0) return {};
        const BoardFacts& facts = *Part.Widget().Facts();
        const Rect first = facts.CellArea(0, 0);
        const Rect last = facts.CellArea(side - 1, side - 1);
        // Spans from the first cell's top left corner to the last cell's bottom right one.
        return Part.Widget().ScreenRectShowing({first.Left, first.Top, last.Right, last.Bottom});
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override { return {}; }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Qt passes the row first while CellOf takes x first: cellAt(2, 5) is the cell x = 5, y = 2.
    QAccessibleInterface* cellAt(int row, int column) const override {
        const int side = SideOf(Part.Widget());
        if (row < 0 || column < 0 || row >= side || column >= side) return nullptr;
        return CellOf(Part, column, row);
    }
    // The one selected cell is the cursor's, as in CellAccessible::state.
    int selectedCellCount() const override { return SideOf(Part.Widget()) > 0 ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        const BoardFacts* facts = Part.Widget().Facts();
        if (facts == nullptr) return {};
        return {CellOf(Part, facts->CursorColumn(), facts->CursorRow())};
    }
    QString columnDescription(int column) const override {
        // Spoken numbers start at 1, so column 0 is read as 1.
        return QCoreApplication::translate("BoardAccessible", "列 %1").arg(column + 1);
    }
    QString rowDescription(int row) const override {
        return QCoreApplication::translate("BoardAccessible", "行 %1").arg(row + 1);
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return SideOf(Part.Widget()); }
    int rowCount() const override { return SideOf(Part.Widget()); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // Selection only follows the key cursor, so requests to change it from outside are refused
    // here and below.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    BoardAccessiblePart& Part;
};

// A side panel's words: its caption the name, its words the text.
class PanelAccessible final : public QAccessibleObject, public QAccessibleTextInterface {
public:
    explicit PanelAccessible(BoardAccessiblePart* part) : QAccessibleObject(part), Part(*part) {}

    QAccessibleInterface* parent() const override { return InterfaceOf(&Part.Widget()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        const BoardFacts* facts = Part.Widget().Facts();
        if (facts == nullptr) return {};
        if (t == QAccessible::Name) return FromUtf8(facts->PanelName(Panel()));
        // Both roles give the full words, the same that the text interface serves in pieces.
        if (t == QAccessible::Description || t == QAccessible::Value) return Words();
        return {};
    }
    QRect rect() const override {
        const BoardFacts* facts = Part.Widget().Facts();
        return facts ? Part.Widget().ScreenRectShowing(facts->PanelArea(Panel())) : QRect();
    }
    QAccessible::Role role() const override {
        return Panel() == BoardPanel::Course ? QAccessible::StatusBar : QAccessible::StaticText;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    // The panel has no selection and no caret: an empty range at 0 stands for none.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString words = Words();
        // A negative or too large end means the end of the text, and is settled before start is
        // checked against it. For 5 characters, text(1, -1) returns the last 4.
        if (end < 0 || end > words.size()) end = static_cast<int>(words.size());
        if (start < 0 || start > end) return {};
        return words.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Words().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = *end = 0;
        return {};
    }

private:
    // The cast holds because BoardFactory gives the part of TableKind, -1, a TableAccessible
    // instead.
    BoardPanel Panel() const { return static_cast<BoardPanel>(Part.Kind()); }
    QString Words() const {
        const BoardFacts* facts = Part.Widget().Facts();
        return facts ? FromUtf8(facts->PanelText(Panel())) : QString();
    }

    BoardAccessiblePart& Part;
};

// The widget: the table first, then the three panels; the cursor's cell has the focus.
class BoardWidgetAccessible final : public QAccessibleWidget {
public:
    explicit BoardWidgetAccessible(BoardWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Pane), Board(*widget) {}

    int childCount() const override { return PartCount; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= PartCount) return nullptr;
        // Index 0 becomes kind -1, the table, and index 1 becomes panel 0, the next die.
        return InterfaceOf(&Board.AccessiblePart(index - 1));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < PartCount; ++i) {
            // Parts are matched by their object; a cell has none and so is never taken for a child
            // of the widget.
            if (child->object() == &Board.AccessiblePart(i - 1)) return i;
        }
        return -1;
    }
    // Skips the table level and names the cell itself, under the same condition as the cell's
    // focused state.
    QAccessibleInterface* focusChild() const override {
        const BoardFacts* facts = Board.Facts();
        if (facts == nullptr || !Board.hasFocus()) return nullptr;
        return CellOf(Board.AccessiblePart(BoardAccessiblePart::TableKind), facts->CursorColumn(),
                      facts->CursorRow());
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return BoardTableName();
        return QAccessibleWidget::text(t);
    }

private:
    BoardWidget& Board;
};

// Goes by the object's C++ type, not the class name passed in: BoardAccessiblePart has no
// Q_OBJECT, so its name would be plain QObject. Null leaves other objects to other factories. Qt
// takes over the interface returned.
QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
    if (auto* widget = dynamic_cast<BoardWidget*>(object)) return new BoardWidgetAccessible(widget);
    if (auto* part = dynamic_cast<BoardAccessiblePart*>(object)) {
        if (part->Kind() == BoardAccessiblePart::TableKind) return new TableAccessible(part);
        return new PanelAccessible(part);
    }
    return nullptr;
}

}  // namespace

// The widget is the QObject parent, so the part is destroyed with it.
BoardAccessiblePart::BoardAccessiblePart(BoardWidget& widget, int kind)
    : QObject(&widget), Owner(widget), PartKind(kind) {}

// Cell interfaces have no object whose end Qt could follow, so they are removed from its cache
// here.
BoardAccessiblePart::~BoardAccessiblePart() {
    for (const unsigned id : CellIds) {
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
}

unsigned BoardAccessiblePart::CellId(int x, int y) {
    // Filled on first use, so panels, which have no cells, hold no table of ids.
    if (CellIds.empty()) CellIds.assign(LargestSide * LargestSide, 0);
    // The row stride is the largest side, not the current one, so a cell keeps its id when the
    // board changes size: (3, 2) is always slot 43. Both coordinates must stay below 20, or two
    // cells would share a slot.
    unsigned& id = CellIds[static_cast<std::size_t>(y * LargestSide + x)];
    if (id == 0) id = QAccessible::registerAccessibleInterface(new CellAccessible(*this, x, y));
    return id;
}

// Every BoardWidget constructor calls this; only the first call installs the factory.
void InstallBoardAccessibility() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(BoardFactory); });
}

void AnnounceBoardChange(BoardWidget& widget, FactsChange change, int x, int y) {
    // With nobody listening, no interfaces are made and Heard stays as it was.
    if (!QAccessible::isActive() || widget.Facts() == nullptr) return;
    BoardAccessiblePart& table = widget.AccessiblePart(BoardAccessiblePart::TableKind);
    switch (change) {
        case FactsChange::Board: {
            // One event on the table, whose name holds the side, stands for the whole board; the
            // cells are not announced singly.
            QAccessibleEvent event(InterfaceOf(&table), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
            break;
        }
        case FactsChange::Cell: {
            QAccessibleEvent event(CellOf(table, x, y), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
            break;
        }
        case FactsChange::Cursor: {
            // A cursor move without the focus is not reported; BoardWidget::focusInEvent sends the
            // cursor's cell once the focus arrives.
            if (!widget.hasFocus()) break;
            QAccessibleEvent event(CellOf(table, x, y), QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
            break;
        }
        case FactsChange::Panel: {
            BoardAccessiblePart& panel = widget.AccessiblePart(x);
            const QString words = FromUtf8(widget.Facts()->PanelText(static_cast<BoardPanel>(x)));
            // The event carries the old and the new text in full. Heard may be older than the
            // previous change, since changes nobody listened to are not recorded, so the old text
            // is what was last announced.
            QAccessibleTextUpdateEvent event(&panel, 0, panel.Heard, words);
            // Stored before the event goes out, so that a change arriving during its handling is
            // compared with these words.
            panel.Heard = words;
            QAccessible::updateAccessibility(&event);
            break;
        }
    }
}

}  // namespace morva
