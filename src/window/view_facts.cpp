// view_facts.cpp: the board window's facts for a screen reader, and the one place their
// changes are announced from.
#include "engine/game_text.h"
#include "window/board_geometry.h"
#include "window/board_view.h"
#include "window/spoken_facts.h"

namespace morva {
namespace {

// Gives a screen reader the board window's facts in words and areas, and announces when they
// change. The view keeps a copy of what the listener was last told: dice, panel texts, cursor and
// board side. RefreshFacts compares that copy with the present state, announces the differences
// and updates the copy. Two dice count as the same here when they would be spoken alike: the top
// matters only on an owned die, so empty cells are equal whatever their tops.
bool SameInWords(const Die& a, const Die& b) {
    return a.Owner == b.Owner && (a.Owner == NoOwner || a.Top() == b.Top());
}

}  // namespace

void CBoardView::SetFactsListener(BoardFactsListener* listener) {
    // A null listener turns announcements off, as RefreshFacts then returns at once. The pointer
    // is used on later refreshes, so the listener must live until it is replaced.
    FactsHeard = listener;
    // Zero differs from a real board side, so the next refresh that is heard announces the whole
    // board.
    FactsSide = 0;
    RefreshFacts();
}

int CBoardView::FactsBoardSide() const { return Settings.PanelSize; }

std::string CBoardView::CellName(int x, int y) const { return SpokenCell(State(), x, y); }

Rect CBoardView::CellArea(int x, int y) const {
    const Rect cell = CellRectAt(GridLeft, GridTop, x, y);
    // The grid's rectangle starts at the board's own left edge, so it moves right by the side
    // panels' width. The top needs no shift.
    return {cell.Left + SideWidth, cell.Top, cell.Right + SideWidth, cell.Bottom};
}

Rect CBoardView::PanelArea(BoardPanel panel) const {
    const Size content = ContentSizeNeeded(Settings.PanelSize);
    switch (panel) {
        case BoardPanel::NextDie:
            return {0, 0, SideWidth, NextPanelHeight};
        case BoardPanel::Info:
            return {0, NextPanelHeight, SideWidth, content.Height};
        case BoardPanel::Course:
            break;
    }
    return {SideWidth, 0, content.Width, GridTop};
}

std::string CBoardView::PanelName(BoardPanel panel) const {
    switch (panel) {
        case BoardPanel::NextDie:
            return Translated("SpokenFacts", "次のサイコロ");
        case BoardPanel::Info:
            return Translated("SpokenFacts", "情報");
        case BoardPanel::Course:
            break;
    }
    return Translated("SpokenFacts", "対局の進み");
}

std::string CBoardView::PanelText(BoardPanel panel) const {
    switch (panel) {
        case BoardPanel::NextDie:
            return SpokenNextDie(State(), Settings);
        case BoardPanel::Info:
            return SpokenInfo(State(), Settings, Controller);
        case BoardPanel::Course:
            break;
    }
    return SpokenCourse(Controller, Settings);
}

void CBoardView::RefreshFacts() {
    // While nobody listens the copy stays as it was. A die that changes twice meanwhile is
    // announced once, in its final state.
    if (FactsHeard == nullptr || !FactsHeard->Listening()) return;
    const int side = Settings.PanelSize;
    const GameState& state = State();
    if (side != FactsSide) {
        FactsSide = side;
        // Cells lie row by row: with a side of 6, cell (2, 3) is at index 20.
        FactsDice.assign(static_cast<std::size_t>(side * side), Die{});
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) FactsDice[y * side + x] = state.At(x, y);
        }
        // The board announcement covers the cursor too, so the check at the end finds no
        // difference.
        FactsCursor = Cursor;
        FactsHeard->FactsChanged(FactsChange::Board, 0, 0);
    } else {
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                Die& heard = FactsDice[y * side + x];
                if (SameInWords(heard, state.At(x, y))) continue;
                // Stored before the announcement, so a refresh made from within the listener does
                // not repeat this cell.
                heard = state.At(x, y);
                FactsHeard->FactsChanged(FactsChange::Cell, x, y);
            }
        }
    }
    for (int i = 0; i < BoardPanelCount; ++i) {
        std::string text = PanelText(static_cast<BoardPanel>(i));
        if (text == FactsTexts[i]) continue;
        FactsTexts[i] = std::move(text);
        FactsHeard->FactsChanged(FactsChange::Panel, i, 0);
    }
    // The cursor last, so that its cell is read with its new die and the panels as they are.
    if (!(Cursor == FactsCursor)) {
        FactsCursor = Cursor;
        FactsHeard->FactsChanged(FactsChange::Cursor, Cursor.X, Cursor.Y);
    }
}

}  // namespace morva
