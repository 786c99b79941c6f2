// new_game.cpp: the nine steps that set a game up, in their order.
#include "engine/new_game.h"

namespace morva {

bool NewGame(GameState& state, const GameSettings& settings, Random& random, const Clock& clock,
             BoardDisplay& display) {
    const int side = settings.PanelSize;

    // 1. Colours.
    state.HumanColour = settings.UserColor;
    state.ComputerColour = settings.UserColor == White ? Red : White;

    // 2. First mover, drawn from the sequence the previous game left when random.
    state.ComputerFirst = settings.GameStart == 2 ? random.Next() % 2 : settings.GameStart;

    // 3. Empty board and a fresh board picture.
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) state.At(x, y) = Die{};
    }
    state.DiceCount = 0;
    display.ClearBoardSurface();

    // 4. The grid over the background.
    display.DrawGrid();

    // 5. Standard start: four dice in the centre, which capture nothing.
    if (settings.StartType == 0) {
        const int m = side / 2 - 1;
        const struct {
            int X, Y;
            int32_t Owner;
        } startDice[4] = {{m, m, Red}, {m + 1, m, White}, {m, m + 1, White}, {m + 1, m + 1, Red}};
        for (const auto& start : startDice) {
            state.At(start.X, start.Y) = RandomDie(random, start.Owner);
            display.DrawCellImage(start.X, start.Y, state.At(start.X, start.Y));
        }
        state.DiceCount = 4;
    }

    // 6. The next-dice panel frame, then the one seeding of the generator.
    display.DrawNextPanelFrame();
    random.Seed(static_cast<uint32_t>(clock.NowSeconds()));

    // 7. The human's first die.
    state.NextDie = RandomDie(random, state.HumanColour);

    // 8. Its faces and the info panel.
    display.DrawNextDieFaces();
    display.DrawInfoPanel();

    // 9. A computer that opens moves at once, without the wait, and its first blink step
    // brings the new board to the window; otherwise the window shows it now.
    const bool computerOpens = state.ComputerFirst == 1;
    if (!computerOpens) display.RequestRepaint();
    return computerOpens;
}

}  // namespace morva
