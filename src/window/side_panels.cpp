// side_panels.cpp: the check panel, which shows the six faces of a die on the board while
// the button is held on it, and the info panel with the game's options, the record, the
// computer's wait bar and the mark of a game in which a hint was taken.
#include "window/board_view.h"
#include "window/panel_texts.h"

namespace morva {
namespace {

// The net of the next-dice panel, 136 pixels lower, in face order.
constexpr int CheckFacePos[6][2] = {{49, 198}, {49, 158}, {9, 198},
                                    {49, 238}, {89, 198}, {89, 238}};
constexpr Rect CheckClearing{8, 157, 123, 272};

constexpr Rect WaitBarOuter{4, 85, 4 + 122, 85 + 14};
constexpr Rect WaitBarInner{5, 86, 5 + 120, 86 + 12};
constexpr int WaitBarLeft = 6;
constexpr int WaitBarTop = 87;
constexpr int WaitBarHeight = 10;
constexpr int WaitBarFull = 118;

}  // namespace

void CBoardView::ShowCheckPanel(int x, int y) {
    if (CheckPanelOpen) return;
    const Die& die = State().At(x, y);
    for (int i = 0; i < FaceCount; ++i) {
        const Surface& image = FaceImage(FaceImageIndex(die.Owner, die.Value[i], die.Dir[i]));
        NextPanelSurface.Copy(image, image.Bounds(), CheckFacePos[i][0], CheckFacePos[i][1]);
    }
    PresentNextPanel();
    CheckPanelOpen = true;
}

void CBoardView::HideCheckPanel() {
    if (!CheckPanelOpen) return;
    NextPanelSurface.Fill(CheckClearing, ColourBackground);
    PresentNextPanel();
    CheckPanelOpen = false;
}

void CBoardView::DrawInfoPanel() {
    InfoSurface.Fill(InfoSurface.Bounds(), ColourBackground);
    const PanelPlayers players{Controller.PlayersNow(), Controller.ColourToMove(),
                               Controller.IsPaused()};
    for (const PanelLine& line : InfoPanelLines(State(), Settings, players)) {
        InfoSurface.DrawText(line.X, line.Y, line.Text, InfoFont, ColourWhite);
    }
    if (Preview) {
        DrawPreviewText(WordsOf(*Preview));
    } else {
        DrawWaitRows();
    }
}

void CBoardView::DrawWaitRows() {
    WordsShown.reset();
    if (Controller.Assisted()) {
        const char* mark = AssistedMark(Controller.UndoUsed());
        InfoSurface.DrawText(AssistedMarkRight - InfoFont.TextWidth(mark), AssistedMarkTop, mark,
                             InfoFont, ColourWhite);
    }
    // Between two people nobody waits.
    if (Settings.WaitTime != 0 && !Controller.PlayersNow().BothPeople) {
        const PanelLine caption = WaitCaption();
        InfoSurface.DrawText(caption.X, caption.Y, caption.Text, InfoFont, ColourWhite);
        // The bar is drawn empty, after the texts, whose boxes take the background.
        InfoSurface.Fill(WaitBarOuter, ColourYellow);
        InfoSurface.Fill(WaitBarInner, ColourNavy);
    }
}

void CBoardView::UpdateWaitBar(int elapsed, int total) {
    if (Settings.WaitTime < 1) return;
    WordsShown.reset();
    if (elapsed > total) {
        InfoSurface.Fill(WaitBarInner, ColourNavy);
        return;
    }
    // The whole-pixel step is taken first, so the last second jumps to the full width.
    const int width = elapsed == total ? WaitBarFull : WaitBarFull / total * elapsed;
    InfoSurface.Fill({WaitBarLeft, WaitBarTop, WaitBarLeft + width, WaitBarTop + WaitBarHeight},
                     ColourYellow);
}

}  // namespace morva
