// recording_display.h: a BoardDisplay that writes down every step the engine asks for,
// so tests can check the order of drawing.
#pragma once

#include <string>
#include <vector>

#include "engine/board_display.h"
#include "engine/dice.h"

namespace morva::testing {

class RecordingDisplay : public BoardDisplay {
public:
    std::vector<std::string> Steps;
    std::vector<Die> DrawnDice;  // the die of each DrawCellImage, in order

    void ClearBoardSurface() override { Steps.push_back("ClearBoardSurface"); }
    void DrawGrid() override { Steps.push_back("DrawGrid"); }
    void DrawCellImage(int x, int y, const Die& die) override {
        Steps.push_back("DrawCellImage " + std::to_string(x) + " " + std::to_string(y));
        DrawnDice.push_back(die);
    }
    void DrawNextPanelFrame() override { Steps.push_back("DrawNextPanelFrame"); }
    void DrawNextDieFaces() override { Steps.push_back("DrawNextDieFaces"); }
    void DrawInfoPanel() override { Steps.push_back("DrawInfoPanel"); }
    void RequestRepaint() override { Steps.push_back("RequestRepaint"); }

    // The cells drawn, in order, as "x y".
    std::vector<std::string> DrawnCells() const {
        std::vector<std::string> cells;
        for (const std::string& step : Steps) {
            if (step.rfind("DrawCellImage ", 0) == 0) cells.push_back(step.substr(14));
        }
        return cells;
    }

    int CountOf(const std::string& step) const {
        int count = 0;
        for (const std::string& s : Steps) count += s == step;
        return count;
    }
};

}  // namespace morva::testing
