// next_panel.cpp: the next-dice panel — the net of the human's next die with its frames,
// captions and spin buttons, and the presses that spin it or tip a side face to the top.
#include "engine/dice.h"
#include "window/board_view.h"
#include "window/panel_texts.h"

namespace morva {
namespace {

constexpr Rect UpperFrame{4, 12, 126, 140};
constexpr Rect LowerFrame{4, 148, 126, 276};

// The top face's frame leaves a 3-pixel gap around its image, a side face's frame 1 pixel.
Rect Widened(const Rect& face, int by) {
    return {face.Left - by, face.Top - by, face.Right + by + 1, face.Bottom + by + 1};
}

constexpr int SideFaces[4] = {FaceNorth, FaceWest, FaceSouth, FaceEast};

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

    NextPanelSurface.Frame(Widened(FaceRect[FaceTop], 4), ColourYellow);
    if (Settings.NextDiceTurn == 2) {
        for (const int face : SideFaces) {
            NextPanelSurface.Frame(Widened(FaceRect[face], 2), ColourRed);
        }
    }
    if (Settings.NextDiceTurn != 0) {
        NextPanelSurface.Copy(SpinImage(0), SpinImage(0).Bounds(), SpinButtonRect[0].Left,
                              SpinButtonRect[0].Top);
        NextPanelSurface.Copy(SpinImage(2), SpinImage(2).Bounds(), SpinButtonRect[1].Left,
                              SpinButtonRect[1].Top);
    }
}

void CBoardView::DrawNextDieFaces() {
    const Die& die = State().NextDie;
    for (int i = 0; i < FaceCount; ++i) {
        const Surface& image =
            FaceImage(FaceImageIndex(State().HumanColour, die.Value[i], die.Dir[i]));
        NextPanelSurface.Copy(image, image.Bounds(), FaceRect[i].Left, FaceRect[i].Top);
    }
}

bool CBoardView::HandlePanelClick(int mx, int my) {
    if (Settings.NextDiceTurn == 2) {
        for (int k = 0; k < 4; ++k) {
            if (FaceRect[SideFaces[k]].Contains(mx, my)) {
                ClickSideFace(k);
                return true;
            }
        }
    }
    if (Settings.NextDiceTurn != 0) {
        for (int j = 0; j < 2; ++j) {
            if (SpinButtonRect[j].Contains(mx, my)) {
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
    const Rect& button = SpinButtonRect[j];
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
    NextPanelSurface.Copy(normal, normal.Bounds(), SpinButtonRect[j].Left, SpinButtonRect[j].Top);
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
