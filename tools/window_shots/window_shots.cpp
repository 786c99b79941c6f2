// window_shots.cpp: plays a few moves on the real board widget, on an offscreen screen
// large enough for a 20 x 20 board, and writes the window as PNGs: the next-dice panel
// with every control (NextDiceTurn 2), the check panel shown and the wait bar half full;
// and with the player's aids on, the marks and the preview of the best capture and of a
// refused cell; the key cursor on a die of each colour; and the red dice ringed in white.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/placement_rules.h"
#include "platform/board_widget.h"
#include "window/board_view.h"

namespace morva {
namespace {

WindowMessage At(MessageKind kind, Cell cell) {
    return {kind, SideWidth + 20 + 33 * cell.X, 28 + 33 * cell.Y, 0};
}

WindowMessage Tick(int timer) { return {MessageKind::Timer, 0, 0, timer}; }

// The rest of a placement being shown, step by step.
void ShowPlacement(CBoardView& view) {
    while (view.Turns().ShowingPlacement()) view.PreTranslateMessage(Tick(StepTimer));
}

// The computer's blink steps after the first, and its placement shown.
void BlinkAndPlace(CBoardView& view) {
    for (int t = 1; t < 4; ++t) view.PreTranslateMessage(Tick(BlinkTimer));
    ShowPlacement(view);
}

// The cells where the human's next die would be accepted, in board order.
std::vector<Cell> AcceptedCells(const CBoardView& view, const GameSettings& settings) {
    std::vector<Cell> cells;
    for (int y = 0; y < settings.PanelSize; ++y) {
        for (int x = 0; x < settings.PanelSize; ++x) {
            if (view.State().At(x, y).Owner == NoOwner &&
                CheckHumanPlacement(view.State(), settings, x, y) == Placement::Placed) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

std::optional<Cell> AnyDie(const CBoardView& view, const GameSettings& settings) {
    for (int y = 0; y < settings.PanelSize; ++y) {
        for (int x = 0; x < settings.PanelSize; ++x) {
            if (view.State().At(x, y).Owner == view.State().ComputerColour) return Cell{x, y};
        }
    }
    return std::nullopt;
}

std::optional<Cell> RefusedCell(const CBoardView& view, const GameSettings& settings,
                                Placement rule) {
    for (int y = 0; y < settings.PanelSize; ++y) {
        for (int x = 0; x < settings.PanelSize; ++x) {
            if (view.State().At(x, y).Owner == NoOwner &&
                CheckHumanPlacement(view.State(), settings, x, y) == rule) {
                return Cell{x, y};
            }
        }
    }
    return std::nullopt;
}

std::optional<Cell> DieBesideAnEmptyCell(const CBoardView& view, const GameSettings& settings,
                                         int colour) {
    for (int y = 0; y < settings.PanelSize; ++y) {
        for (int x = 0; x + 1 < settings.PanelSize; ++x) {
            if (view.State().At(x, y).Owner == colour &&
                view.State().At(x + 1, y).Owner == NoOwner) {
                return Cell{x, y};
            }
        }
    }
    return std::nullopt;
}

bool Save(BoardWidget& widget, const QString& path) {
    const bool saved = widget.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path.toUtf8().constData());
    return saved;
}

// The view's client area inside the classic frame of that board size: the frame less its
// borders, caption and menu bar, and the view's own sunken edge.
QSize WidgetSize(int side) {
    const int frameWidth = side <= 12 ? 556 : side * 32 + 172;
    const int frameHeight = side <= 12 ? 468 : side * 32 + 84;
    return {frameWidth - 8, frameHeight - 8 - 19 - 19};
}

bool Shoot(int side, const QString& directory) {
    GameSettings settings;
    settings.PanelSize = side;
    settings.NextDiceTurn = 2;
    settings.AutoTurn = 1;
    settings.WaitTime = 4;
    settings.GameStart = 0;
    settings.Versus = 12;
    settings.Win = 7;
    settings.Lose = 4;
    settings.Even = 1;
    Random random;
    const FixedClock clock(1'700'000'000);
    BoardWidget widget;
    widget.resize(WidgetSize(side));
    CBoardView view(settings, random, clock, widget);
    widget.SetClient(&view);
    view.CreateSurfaces();

    // Some rounds: the human's move, the computer's wait and its four blink steps.
    for (int round = 0; round < 3 * side / 2; ++round) {
        const std::vector<Cell> cells = AcceptedCells(view, settings);
        if (cells.empty()) return false;
        // Spread the moves a little over the accepted cells.
        const Cell cell = cells[(round * 7) % cells.size()];
        view.PreTranslateMessage(At(MessageKind::LeftButtonDown, cell));
        view.PreTranslateMessage(At(MessageKind::LeftButtonUp, cell));
        ShowPlacement(view);
        for (int t = 0; t < settings.WaitTime; ++t) view.PreTranslateMessage(Tick(WaitTimer));
        BlinkAndPlace(view);
    }
    // The button held on a computer's die, a hover frame, a move and half the wait.
    const std::optional<Cell> die = AnyDie(view, settings);
    const std::vector<Cell> cells = AcceptedCells(view, settings);
    if (!die || cells.empty()) return false;
    view.PreTranslateMessage(At(MessageKind::LeftButtonDown, *die));
    view.PreTranslateMessage(At(MessageKind::MouseMove, cells.back()));
    view.PreTranslateMessage(At(MessageKind::LeftButtonDown, cells.front()));
    ShowPlacement(view);
    for (int t = 0; t < settings.WaitTime / 2; ++t) view.PreTranslateMessage(Tick(WaitTimer));

    const QString path = directory + QString("/board-%1.png").arg(side);
    bool saved = Save(widget, path);

    // The aids on the human's next turn: the marks, and the preview where it turns most.
    for (int t = settings.WaitTime / 2; t < settings.WaitTime; ++t) {
        view.PreTranslateMessage(Tick(WaitTimer));
    }
    BlinkAndPlace(view);
    view.SetPlayAids({true, true, false});
    std::optional<Cell> best;
    int most = 0;
    // The next die turned by keys until some cell captures, its best cell hovered.
    const BoardKey turns[] = {BoardKey::SpinRight, BoardKey::TipNorth};
    for (int turn = 0; turn < 24 && !best; ++turn) {
        for (const Cell& cell : AcceptedCells(view, settings)) {
            const CapturePreview preview = PreviewPlacement(view.State(), settings, cell);
            const int size = static_cast<int>(preview.ChainedDice.size()) * 100 + preview.Turned;
            if (size > most) {
                most = size;
                best = cell;
            }
        }
        if (!best) view.PreTranslateMessage({MessageKind::Key, 0, 0, 0, turns[turn % 5 == 4]});
    }
    if (best) view.PreTranslateMessage(At(MessageKind::MouseMove, *best));
    saved = Save(widget, directory + QString("/aids-%1.png").arg(side)) && saved;
    // A cell refused by each rule that refuses here, the capture rule's longer words first.
    int shot = 0;
    for (const Placement rule : {Placement::MustCaptureRefused, Placement::ContactRefused}) {
        const std::optional<Cell> cell = RefusedCell(view, settings, rule);
        if (!cell) continue;
        view.PreTranslateMessage(At(MessageKind::MouseMove, *cell));
        const QString name = QString("/aids-refused-%1-%2.png").arg(side).arg(++shot);
        saved = Save(widget, directory + name) && saved;
    }
    // The key cursor on a die of each colour, come to from the empty cell on its right.
    for (const int colour : {White, Red}) {
        const std::optional<Cell> cell = DieBesideAnEmptyCell(view, settings, colour);
        if (!cell) continue;
        view.PreTranslateMessage(At(MessageKind::MouseMove, {cell->X + 1, cell->Y}));
        view.PreTranslateMessage({MessageKind::Key, 0, 0, 0, BoardKey::CursorLeft});
        const QString name =
            QString("/cursor-%1-%2.png").arg(side).arg(colour == White ? "white" : "red");
        saved = Save(widget, directory + name) && saved;
    }
    // The same board with its red dice ringed, the aids and the cursor over them.
    view.SetPlayAids({true, true, false, false, false, true});
    saved = Save(widget, directory + QString("/outlined-%1.png").arg(side)) && saved;
    widget.SetClient(nullptr);
    return saved;
}

}  // namespace
}  // namespace morva

int main(int argc, char** argv) {
    const QString directory = argc > 1 ? QString::fromLocal8Bit(argv[1]) : MORVA_SHOTS_DIR;
    QDir().mkpath(directory);
    // A screen of its own, so the surfaces are as large as on a desktop.
    const QString config = directory + "/screen.json";
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(
        R"({"screens": [{"name": "shots", "x": 0, "y": 0, "width": 1920, "height": 1080}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    bool ok = true;
    for (const int side : {12, 16, 20}) {
        if (!morva::Shoot(side, directory)) {
            std::fprintf(stderr, "no picture of the %d x %d board\n", side, side);
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
