// next_panel.cpp: the next-dice panel — the net of the human's next die with its frames,
// captions and spin buttons, and the presses that spin it or tip a side face to the top.
#include "engine/dice.h"
#include "window/board_view.h"
#include "window/die_net.h"
#include "window/panel_texts.h"

namespace morva {
namespace {

constexpr Rect UpperFrame{4, 12, 126, 140};
constexpr Rect LowerFrame{4, 148, 126, 276};

}  // namespace

void CBoardView::DrawNextPanelFrame() {
    NextPanelSurface.Fill({0, 0, SideWidth, NextPanelHeight}, ColourBackground);
    // Each caption's box cuts its frame's top edge.
    NextPanelSurface.Frame(UpperFrame, ColourWhite);
    const PanelLine nextDie = NextDieCaption();
    NextPanelSurface.DrawText(nextDie.X, nextDie.Y, nextDie.Text, CaptionFont, ColourWhite);
    NextPanelSurface.Frame(LowerFrame, ColourWhite);
    const PanelLine check = CheckCaption();
    NextPanelSurface.DrawText(check.X, check.Y, check.Text, CaptionFont, ColourWhite);

    DrawNetFrames(NextPanelSurface, 0, 0, Settings.NextDiceTurn);
    if (Settings.NextDiceTurn != 0) {
        NextPanelSurface.Copy(SpinImage(0), SpinImage(0).Bounds(), NetSpinButtonRect[0].Left,
                              NetSpinButtonRect[0].Top);
        NextPanelSurface.Copy(SpinImage(2), SpinImage(2).Bounds(), NetSpinButtonRect[1].Left,
                              NetSpinButtonRect[1].Top);
    }
}

void CBoardView::DrawNextDieFaces() {
    DrawNetFaces(NextPanelSurface, 0, 0, State().NextDie, State().HumanColour, *this);
}

bool CBoardView::HandlePanelClick(int mx, int my) {
    if (Settings.NextDiceTurn == 2) {
        for (int k = 0; k < 4; ++k) {
            if (NetFaceRect[NetSideFaces[k]].Contains(mx, my)) {
                ClickSideFace(k);
                return true;
            }
        }
    }
    if (Settings.NextDiceTurn != 0) {
        for (int j = 0; j < 2; ++j) {
            if (NetSpinButtonRect[j].Contains(mx, my)) {
                PressSpinButton(j);
                return true;
            }
        }
    }
    return false;
}

void CBoardView::PressSpinButton(int j) {
    ReleaseSpinButton();
    const Surface& pressed = SpinImage(j * 2 + 1);
    const Rect& button = NetSpinButtonRect[j];
    // The pressed button shows with the die as it was; the turned faces come with the
    // released button.
    NextPanelSurface.Copy(pressed, pressed.Bounds(), button.Left, button.Top);
    PresentNextPanel();
    Controller.TurnNextDie(SpinDie(State().NextDie, j));
    PressedSpinButton = j;
    Platform.StartTimer(SpinPressTimer, SpinPressMilliseconds);
}

void CBoardView::ReleaseSpinButton() {
    if (!PressedSpinButton) return;
    Platform.StopTimer(SpinPressTimer);
    const int j = *PressedSpinButton;
    PressedSpinButton.reset();
    const Surface& normal = SpinImage(j * 2);
    DrawNextDieFaces();
    NextPanelSurface.Copy(normal, normal.Bounds(), NetSpinButtonRect[j].Left,
                          NetSpinButtonRect[j].Top);
    PresentNextPanel();
}

void CBoardView::ClickSideFace(int k) {
    // Roll kind k brings side face k (north, west, south, east) to the top.
    Controller.TurnNextDie(RollDie(State().NextDie, k));
    DrawNextDieFaces();
    PresentNextPanel();
}

void CBoardView::PresentNextPanel() { PresentChanges(NextPanelSurface, 0, 0); }

}  // namespace morva
