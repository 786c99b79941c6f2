// red_die_outline_test.cpp: the white ring round red dice for players who tell red from
// green by lightness alone. Off, the window is the art as it has always been, pixel for
// pixel; on, each red die's ring stands at least 3:1 against the board under simulated
// colour vision, on the real widget at every zoom, each pixel of the art a whole block.
#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "platform/board_widget.h"
#include "view_fixture.h"

namespace morva::testing {
namespace {

// Red and white dice of every value and direction, some at the board's edge; the human
// plays red, so that the next-dice panel shows a red die too.
const std::initializer_list<const char*> DiceBoard = {
    "R1  W2  R3> .   R4v",
    ".   R5< W6  R6  .   W1",
    "R2  .   W3v R1< W4  R5>",
    "W5  R6v .   R3< .   R2v",
};
constexpr Cell HeldDie{2, 0};  // a red die the check panel shows while the button is held
constexpr Point HeldAt{SideWidth + 20 + 33 * HeldDie.X, 28 + 33 * HeldDie.Y};

// Where the check panel's faces stand in the side column, in face order.
constexpr Point CheckFaces[6] = {{49, 198}, {49, 158}, {9, 198}, {49, 238}, {89, 198}, {89, 238}};

// The parts of the window with no text, whose pixels are the art alone: the 12 x 12 board,
// the unfolded next die with its frames and spin buttons, and the check panel.
constexpr Rect ArtAreas[] = {
    {SideWidth, 0, SideWidth + 4 + 33 * 12 + 1 + 4, 12 + 33 * 12 + 1 + 4},
    {7, 20, 123, 136},
    {8, 157, 123, 272},
};

// The window drawn before red dice could be ringed, with the scene below.
QImage GoldenWindow() { return QImage(QStringLiteral(MORVA_WINDOW_GOLDEN "/red_dice_window.png")); }

void ShowDice(GameSettings& settings, CBoardView& view, const PlayAids& aids) {
    GameState state = view.State();
    LoadBoard(state, DiceBoard, settings.PanelSize);
    view.SetPosition(state);
    view.SetPlayAids(aids);
    view.PreTranslateMessage({MessageKind::LeftButtonDown, HeldAt.X, HeldAt.Y, 0});
}

using RedDieOutline = ViewTest;

// The pixels of the art areas in which the window differs from the picture.
int DifferingFrom(const QImage& golden, const Surface& shown) {
    int differing = 0;
    for (const Rect& area : ArtAreas) {
        for (int y = area.Top; y < area.Bottom; ++y) {
            for (int x = area.Left; x < area.Right; ++x) {
                differing += shown.Pixel(x, y) != (golden.pixel(x, y) & 0xFFFFFFu);
            }
        }
    }
    return differing;
}

TEST_F(RedDieOutline, OffTheArtIsAsItHasAlwaysBeenPixelForPixel) {
    const QImage golden = GoldenWindow();
    ASSERT_FALSE(golden.isNull());
    Settings.UserColor = Red;
    Settings.NextDiceTurn = 2;
    Start();
    // Off, on and off again: the ring comes and goes with the option, and leaves nothing.
    const bool outlines[] = {false, true, false};
    for (bool outline : outlines) {
        SCOPED_TRACE(outline ? "on" : "off");
        Release({10, 600});
        ShowDice(Settings, *View, {.OutlineRedDice = outline});
        Host.Idle();
        ASSERT_TRUE(View->CheckPanelShown());
        if (outline) {
            EXPECT_GT(DifferingFrom(golden, Host.Window()), 0);
        } else {
            EXPECT_EQ(DifferingFrom(golden, Host.Window()), 0);
        }
    }
}

TEST_F(RedDieOutline, TurnedOnOrOffItKeepsTheFramesAndThePreviewWhereTheyStood) {
    Settings.NextDiceTurn = 2;
    Start();
    // The human's white 4 would take the red 4 beside the cell at (2, 0).
    PutBoard({"W4  R4  .   R5", ".   .   .   R2"});
    SetNextDie(MakeDie(White, 4));
    struct Case {
        const char* Name;
        std::function<void()> Act;
    };
    const Case cases[] = {
        {"the pointer's frame and the preview", [&] { Move(CellCentre(2, 0)); }},
        {"the key cursor on a red die",
         [&] {
             Move(CellCentre(2, 0));
             Host.PressKey(BoardKey::CursorRight);
         }},
    };
    constexpr Rect board{0, 0, 4 + 33 * 12 + 1 + 4, 12 + 33 * 12 + 1 + 4};
    for (const Case& c : cases) {
        for (const bool outline : {true, false}) {
            SCOPED_TRACE(std::string(c.Name) + (outline ? ", turned on" : ", turned off"));
            const PlayAids before{.ShowCapturePreview = true, .OutlineRedDice = !outline};
            const PlayAids after{.ShowCapturePreview = true, .OutlineRedDice = outline};
            // The board with the option as it ends from the start, then set the other way
            // and changed.
            View->SetPlayAids(after);
            c.Act();
            const Surface expected = ShownBoard();
            View->SetPlayAids(before);
            c.Act();
            EXPECT_FALSE(SameIn(ShownBoard(), expected, board));
            View->SetPlayAids(after);
            Host.Idle();
            EXPECT_TRUE(SameIn(ShownBoard(), expected, board));
        }
    }
    EXPECT_EQ(View->CursorCell(), (Cell{3, 0}));
}

// Colour vision simulated on linear RGB (Machado, Oliveira and Fernandes 2009, severity 1).
using Matrix = std::array<std::array<double, 3>, 3>;
struct Vision {
    const char* Name;
    Matrix Simulation;
    bool PlainRedBelowThree;  // whether a red face without the ring fails 3:1 on the board
};
const Vision Visions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, true},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}},
     true},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}},
     false},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}},
     true},
};

double Linear(uint32_t channel) {
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// The relative luminance of the colour as the simulated eye sees it.
double Luminance(Rgb colour, const Matrix& m) {
    const double rgb[3] = {Linear(colour >> 16 & 0xFF), Linear(colour >> 8 & 0xFF),
                           Linear(colour & 0xFF)};
    const double weights[3] = {0.2126, 0.7152, 0.0722};
    double luminance = 0;
    for (int row = 0; row < 3; ++row) {
        double seen = 0;
        for (int column = 0; column < 3; ++column) seen += m[row][column] * rgb[column];
        luminance += weights[row] * std::clamp(seen, 0.0, 1.0);
    }
    return luminance;
}

// WCAG's contrast ratio, 1 to 21.
double Contrast(Rgb a, Rgb b, const Matrix& m) {
    const double la = Luminance(a, m);
    const double lb = Luminance(b, m);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ColourVision, TheSimulationsKeepGreyAndMoveRedTowardsTheBoardsGreen) {
    for (const Vision& vision : Visions) {
        SCOPED_TRACE(vision.Name);
        EXPECT_NEAR(Luminance(ColourWhite, vision.Simulation), 1.0, 0.001);
        EXPECT_NEAR(Contrast(ColourWhite, ColourBlack, vision.Simulation), 21.0, 0.02);
    }
    // The board's own figures: red against its green, plainly and without red cones.
    EXPECT_NEAR(Contrast(ColourRed, ColourBackground, Visions[0].Simulation), 2.45, 0.01);
    EXPECT_NEAR(Contrast(ColourRed, ColourBackground, Visions[1].Simulation), 1.45, 0.01);
}

// The board window on the real widget, offscreen, at a zoom, with the dice above on it.
class ZoomedDice {
public:
    ZoomedDice(int zoom, bool outline) {
        settings.UserColor = Red;
        settings.NextDiceTurn = 2;
        settings.GameStart = 0;
        settings.WaitTime = 0;
        widget.SetClient(&view);
        const Size content = ContentSizeNeeded(settings.PanelSize);
        const QSize picture(content.Width, content.Height);
        widget.SetPictureSize(picture);
        widget.SetSurroundColour(ColourBackground);
        widget.SetZoomChoice(zoom);
        widget.resize(widget.SizeFor(picture, zoom));
        widget.show();
        view.CreateSurfaces();
        ShowDice(settings, view, {.OutlineRedDice = outline});
        view.PaintWindow();
        shown = widget.grab().toImage();
        layout = widget.Layout();
        origin = widget.contentsRect().topLeft() + layout.Offset;
    }
    ~ZoomedDice() { widget.SetClient(nullptr); }

    // The picture pixel as shown, when its whole block of device pixels is one colour.
    std::optional<Rgb> Block(int x, int y) const {
        const int z = layout.Zoom;
        const QRgb first = shown.pixel(origin.x() + x * z, origin.y() + y * z);
        for (int dy = 0; dy < z; ++dy) {
            for (int dx = 0; dx < z; ++dx) {
                if (shown.pixel(origin.x() + x * z + dx, origin.y() + y * z + dy) != first) {
                    return std::nullopt;
                }
            }
        }
        return first & 0xFFFFFFu;
    }

    // Where every red die stands in the picture, with the die: the board's, the next die's
    // six faces and the check panel's six.
    struct Shown {
        Point At;
        int Index;
    };
    std::vector<Shown> RedImages() const {
        std::vector<Shown> images;
        const GameState& state = view.State();
        for (int y = 0; y < settings.PanelSize; ++y) {
            for (int x = 0; x < settings.PanelSize; ++x) {
                const Die& die = state.At(x, y);
                if (die.Owner != Red) continue;
                images.push_back({{SideWidth + 5 + 33 * x, 13 + 33 * y},
                                  FaceImageIndex(Red, die.Top(), die.Dir[FaceTop])});
            }
        }
        const Die& held = state.At(HeldDie.X, HeldDie.Y);
        for (int face = 0; face < FaceCount; ++face) {
            images.push_back(
                {{NetFaceRect[face].Left, NetFaceRect[face].Top},
                 FaceImageIndex(Red, state.NextDie.Value[face], state.NextDie.Dir[face])});
            images.push_back(
                {CheckFaces[face], FaceImageIndex(Red, held.Value[face], held.Dir[face])});
        }
        return images;
    }

    GameSettings settings;
    Random random;
    FixedClock clock{1'000'000};
    BoardWidget widget;
    CBoardView view{settings, random, clock, widget};
    QImage shown;
    PictureLayout layout;
    QPoint origin;
};

// The colours of the ring one pixel inside a die image's edge, where the bevel was, but
// for its corners, which round the die off in black.
std::set<Rgb> RingColours(const ZoomedDice& dice, Point at, int& unaligned) {
    std::set<Rgb> colours;
    for (int i = 2; i < ArtSize - 2; ++i) {
        const Point ring[4] = {{at.X + i, at.Y + 1},
                               {at.X + i, at.Y + ArtSize - 2},
                               {at.X + 1, at.Y + i},
                               {at.X + ArtSize - 2, at.Y + i}};
        for (const Point& p : ring) {
            const std::optional<Rgb> colour = dice.Block(p.X, p.Y);
            if (colour) {
                colours.insert(*colour);
            } else {
                ++unaligned;
            }
        }
    }
    return colours;
}

TEST(RedDieRing, StandsAtLeastThreeToOneOnTheBoardForEveryEyeAtEveryZoom) {
    for (int zoom = MinZoom; zoom <= MaxZoom; ++zoom) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        const ZoomedDice dice(zoom, true);
        ASSERT_EQ(dice.layout.Zoom, zoom);
        const std::optional<Rgb> board = dice.Block(SideWidth + 1, 1);
        ASSERT_EQ(board, ColourBackground);
        const std::vector<ZoomedDice::Shown> images = dice.RedImages();
        ASSERT_EQ(images.size(), 11u + 12u);
        for (const ZoomedDice::Shown& image : images) {
            SCOPED_TRACE("die at " + std::to_string(image.At.X) + "," + std::to_string(image.At.Y));
            int unaligned = 0;
            const std::set<Rgb> ring = RingColours(dice, image.At, unaligned);
            EXPECT_EQ(unaligned, 0) << "pixels of the ring not whole blocks";
            ASSERT_EQ(ring.size(), 1u) << "a ring of one colour all round";
            for (const Vision& vision : Visions) {
                EXPECT_GE(Contrast(*ring.begin(), *board, vision.Simulation), 3.0) << vision.Name;
            }
            // Every pixel of the art stands as a whole block of its own colour.
            const Surface& art = dice.view.FaceImage(image.Index);
            int differing = 0;
            for (int y = 0; y < ArtSize; ++y) {
                for (int x = 0; x < ArtSize; ++x) {
                    differing += dice.Block(image.At.X + x, image.At.Y + y) != art.Pixel(x, y);
                }
            }
            EXPECT_EQ(differing, 0);
        }
    }
}

TEST(RedDieRing, WithoutItTheRedDiceMergeWithTheBoard) {
    const ZoomedDice dice(1, false);
    const Rgb board = *dice.Block(SideWidth + 1, 1);
    for (const ZoomedDice::Shown& image : dice.RedImages()) {
        int unaligned = 0;
        const std::set<Rgb> ring = RingColours(dice, image.At, unaligned);
        ASSERT_EQ(ring.size(), 1u);
        // Just inside the ring, clear of the arrows: the plain red face.
        const Rgb face = *dice.Block(image.At.X + 2, image.At.Y + 2);
        for (const Vision& vision : Visions) {
            SCOPED_TRACE(vision.Name);
            EXPECT_LT(Contrast(*ring.begin(), board, vision.Simulation), 3.0);
            EXPECT_EQ(Contrast(face, board, vision.Simulation) < 3.0, vision.PlainRedBelowThree);
        }
    }
}

}  // namespace
}  // namespace morva::testing
