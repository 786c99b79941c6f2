// board_accessible.h: the board widget as an assistive technology sees it — a table of
// one cell per square, the key cursor its focused cell, beside three texts: the next die,
// the info panel and the game's course. The widget owns the objects that stand for them.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "platform/board_facts.h"

namespace morva {

class BoardWidget;

// The table or a panel of the board widget, as an object the accessibility cache can
// follow: its interface goes when it does.
class BoardAccessiblePart final : public QObject {
public:
    static constexpr int TableKind = -1;
    // kind is TableKind or a BoardPanel's index.
    BoardAccessiblePart(BoardWidget& widget, int kind);
    ~BoardAccessiblePart() override;

    BoardWidget& Widget() const { return Owner; }
    int Kind() const { return PartKind; }
    // The table's cell interfaces, made on first use and kept for the widget's life.
    unsigned CellId(int x, int y);
    // The panel's text as assistive technologies last heard it.
    QString Heard;

private:
    BoardWidget& Owner;
    int PartKind;
    std::vector<unsigned> CellIds;  // by y * the largest side + x, 0 where none is made
};

// Installs the factory for the board widget and its parts, once.
void InstallBoardAccessibility();

// Tells assistive technologies of a change of the widget's facts.
void AnnounceBoardChange(BoardWidget& widget, FactsChange change, int x, int y);

}  // namespace morva
