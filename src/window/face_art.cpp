// face_art.cpp: draws the die faces, spin buttons and icon on a canvas of palette indices,
// so that no picture can hold a colour outside the 16 classic ones.
#include "window/face_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace morva {
namespace {

enum class Ink : uint8_t {
    Black,
    DarkRed,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    Silver,
    Grey,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White,
    // No colour: the background the picture is shown on.
    Clear,
};

constexpr std::array<uint32_t, 16> Palette = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

// By colour, value, then direction up, left, down, right.
constexpr int FaceResourceIds[2][6][4] = {
    {
        {155, 153, 161, 168},
        {152, 156, 162, 169},
        {149, 163, 170, 157},
        {147, 158, 164, 171},
        {145, 159, 165, 172},
        {143, 160, 166, 191},
    },
    {
        {154, 173, 179, 185},
        {151, 174, 180, 186},
        {150, 175, 181, 187},
        {148, 176, 182, 188},
        {146, 177, 183, 189},
        {144, 178, 184, 192},
    },
};

constexpr int SpinResourceIds[SpinImageCount] = {133, 201, 200, 202};

class Canvas {
public:
    Canvas(int width, int height, Ink fill)
        : Width(width), Height(height), Inks(static_cast<size_t>(width) * height, fill) {}

    Ink Get(int x, int y) const { return Inks[Index(x, y)]; }
    void Set(int x, int y, Ink ink) {
        if (x >= 0 && y >= 0 && x < Width && y < Height) Inks[Index(x, y)] = ink;
    }
    void Fill(int left, int top, int right, int bottom, Ink ink) {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) Set(x, y, ink);
        }
    }
    // A one-pixel ring just inside (left, top, right, bottom), right and bottom exclusive.
    void Frame(int left, int top, int right, int bottom, Ink ink) {
        FrameSides(left, top, right, bottom, ink, ink);
    }
    // The top and left sides in one ink, the bottom and right in another; the top-right and
    // bottom-left corners belong to the bottom and right, as on a lit button.
    void FrameSides(int left, int top, int right, int bottom, Ink topLeft, Ink bottomRight) {
        for (int x = left; x < right; ++x) {
            Set(x, top, topLeft);
            Set(x, bottom - 1, bottomRight);
        }
        for (int y = top; y < bottom; ++y) {
            Set(left, y, topLeft);
            Set(right - 1, y, bottomRight);
        }
        Set(right - 1, top, bottomRight);
    }

    PixelArt ToArt() const {
        PixelArt art{Width, Height, {}};
        art.Pixels.reserve(Inks.size());
        const bool masked = std::find(Inks.begin(), Inks.end(), Ink::Clear) != Inks.end();
        if (masked) art.Clear.reserve(Inks.size());
        for (Ink ink : Inks) {
            const bool clear = ink == Ink::Clear;
            // A clear pixel is black under its mask, as in a classic icon.
            art.Pixels.push_back(Palette[static_cast<size_t>(clear ? Ink::Black : ink)]);
            if (masked) art.Clear.push_back(clear);
        }
        return art;
    }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * Width + x; }

    int Width;
    int Height;
    std::vector<Ink> Inks;
};

// A square stencil; rotating it about its own centre keeps it on the pixel grid.
class Mask {
public:
    template <size_t N>
    explicit Mask(const std::array<std::string_view, N>& rows) : SideLength(static_cast<int>(N)) {
        for (std::string_view row : rows) {
            for (char c : row) Bits.push_back(c == '#');
        }
    }

    int Size() const { return SideLength; }
    bool Get(int x, int y) const { return Bits[static_cast<size_t>(y) * SideLength + x]; }

    // Quarter turns counter-clockwise, so that turning the up stencil by a direction's number
    // points it that way.
    Mask Turned(int quarterTurns) const {
        Mask turned = *this;
        for (int turn = 0; turn < quarterTurns % 4; ++turn) {
            Mask source = turned;
            for (int y = 0; y < SideLength; ++y) {
                for (int x = 0; x < SideLength; ++x) {
                    turned.Bits[static_cast<size_t>(y) * SideLength + x] =
                        source.Get(SideLength - 1 - y, x);
                }
            }
        }
        return turned;
    }

    // An arrow pointing up in a square of even side `box`: a head whose rows widen by a pixel
    // on each side to the full width, a shaft `shaft` wide below it, and an empty last row, as
    // the drawn stencils below are made, for sizes they do not come in.
    static Mask Arrow(int box, int shaft) {
        Mask arrow(box);
        for (int y = 0; y + 1 < box; ++y) {
            const int width = y < box / 2 ? 2 * (y + 1) : shaft;
            for (int x = (box - width) / 2; x < (box + width) / 2; ++x) {
                arrow.Bits[static_cast<size_t>(y) * box + x] = true;
            }
        }
        return arrow;
    }

    void Stamp(Canvas& canvas, int left, int top, Ink ink) const {
        for (int y = 0; y < SideLength; ++y) {
            for (int x = 0; x < SideLength; ++x) {
                if (Get(x, y)) canvas.Set(left + x, top + y, ink);
            }
        }
    }

private:
    explicit Mask(int side) : SideLength(side), Bits(static_cast<size_t>(side) * side, false) {}

    int SideLength;
    std::vector<bool> Bits;
};

// Arrows point up; even widths keep them centred on the half-pixel pip positions.
const Mask& PipArrow() {
    static const Mask mask(std::array<std::string_view, 8>{
        "...##...",
        "..####..",
        ".######.",
        "########",
        "..####..",
        "..####..",
        "..####..",
        "........",
    });
    return mask;
}

// One arrow alone is drawn large, as the single pip of a die often is.
const Mask& LoneArrow() {
    static const Mask mask(std::array<std::string_view, 12>{
        ".....##.....",
        "....####....",
        "...######...",
        "..########..",
        ".##########.",
        "############",
        "....####....",
        "....####....",
        "....####....",
        "....####....",
        "....####....",
        "............",
    });
    return mask;
}

const Mask& SmallArrow() {
    static const Mask mask(std::array<std::string_view, 6>{
        "..##..",
        ".####.",
        "######",
        "..##..",
        "..##..",
        "......",
    });
    return mask;
}

const Mask& TinyArrow() {
    static const Mask mask(std::array<std::string_view, 4>{
        ".##.",
        "####",
        ".##.",
        "....",
    });
    return mask;
}

// Pip positions on a 3 x 3 grid (-1, 0, 1 per axis), as on an ordinary die.
struct Pip {
    int Column;
    int Row;
};
struct PipLayout {
    int Count;
    Pip Pips[6];
};
constexpr PipLayout PipLayouts[6] = {
    {1, {{0, 0}}},
    {2, {{1, -1}, {-1, 1}}},
    {3, {{1, -1}, {0, 0}, {-1, 1}}},
    {4, {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}},
    {5, {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}}},
    {6, {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}},
};
// With 8-pixel stencils a step of 9 keeps the outer arrows a pixel from the bevel and a pixel
// from each other.
constexpr int PipStep = 9;

// A die square at (left, top) of the given size: rounded corners left in the background,
// a black outline, and with a bevel a second ring in the die's shade.
void DrawDieSquare(Canvas& canvas, int left, int top, int size, Ink face, Ink bevel, bool withBevel,
                   int cornerCut) {
    const int right = left + size;
    const int bottom = top + size;
    Ink background[4];
    const int cx[4] = {left, right - 1, left, right - 1};
    const int cy[4] = {top, top, bottom - 1, bottom - 1};
    for (int i = 0; i < 4; ++i) background[i] = canvas.Get(cx[i], cy[i]);
    canvas.Fill(left, top, right, bottom, face);
    canvas.Frame(left, top, right, bottom, Ink::Black);
    if (withBevel) canvas.Frame(left + 1, top + 1, right - 1, bottom - 1, bevel);
    for (int i = 0; i < 4; ++i) {
        const int sx = cx[i] == left ? 1 : -1;
        const int sy = cy[i] == top ? 1 : -1;
        canvas.Set(cx[i], cy[i], background[i]);
        if (cornerCut > 1) {
            canvas.Set(cx[i] + sx, cy[i], background[i]);
            canvas.Set(cx[i], cy[i] + sy, background[i]);
            canvas.Set(cx[i] + sx, cy[i] + sy, Ink::Black);
        }
    }
}

// The left button's arrow: a yellow ring open in its upper-left quarter, swept
// counter-clockwise from its tail on the left, round the bottom and the right, to a head on top
// that points left across the opening.
std::vector<bool> CounterClockwiseArrowMask() {
    // The ring's centre lies on a pixel corner, so its edge has no single-pixel bumps.
    constexpr double CentreX = 16.0;
    constexpr double CentreY = 18.0;
    constexpr double InnerRadius = 4.5;
    constexpr double OuterRadius = 8.5;
    // The head straddles the top of the ring: rows 7..16, its tip two pixels high at column 11,
    // its base on column 16 where the ring begins.
    constexpr int HeadTop = 7;
    constexpr int HeadBottom = 16;
    constexpr int HeadTip = 11;
    constexpr int HeadBase = 16;
    constexpr double HeadMiddle = (HeadTop + HeadBottom + 1) / 2.0;

    std::vector<bool> mask(ArtSize * ArtSize, false);
    for (int y = 0; y < ArtSize; ++y) {
        for (int x = 0; x < ArtSize; ++x) {
            const double dx = x + 0.5 - CentreX;
            const double dy = y + 0.5 - CentreY;
            const double radius = std::hypot(dx, dy);
            const bool onRing =
                radius >= InnerRadius && radius <= OuterRadius && !(dx < 0 && dy < 0);
            const double fromMiddle = std::abs(y + 0.5 - HeadMiddle) - 0.5;
            const bool inHead =
                y >= HeadTop && y <= HeadBottom && x >= HeadTip + fromMiddle && x <= HeadBase;
            mask[static_cast<size_t>(y) * ArtSize + x] = onRing || inHead;
        }
    }
    return mask;
}

// Stamps the arrow in yellow with a black rim so it stands out on the light grey face.
void DrawOutlinedMask(Canvas& canvas, const std::vector<bool>& mask, int shift, bool mirrored) {
    auto inMask = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= ArtSize || y >= ArtSize) return false;
        const int sourceX = mirrored ? ArtSize - 1 - x : x;
        return static_cast<bool>(mask[static_cast<size_t>(y) * ArtSize + sourceX]);
    };
    for (int y = 0; y < ArtSize; ++y) {
        for (int x = 0; x < ArtSize; ++x) {
            if (inMask(x, y)) {
                canvas.Set(x + shift, y + shift, Ink::Yellow);
                continue;
            }
            bool touches = false;
            for (int dy = -1; dy <= 1 && !touches; ++dy) {
                for (int dx = -1; dx <= 1 && !touches; ++dx) touches = inMask(x + dx, y + dy);
            }
            if (touches) canvas.Set(x + shift, y + shift, Ink::Black);
        }
    }
}

// A die of the icon at the sizes drawn from its shapes: the rounded square is sampled at pixel
// centres, so its corners stay clear and its outline and bevel, each `line` pixels wide, follow
// them.
void DrawIconDie(Canvas& canvas, int left, int top, int side, int line, double cornerRadius,
                 Ink face, Ink bevel) {
    const double half = side / 2.0;
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) {
            // Distance outside the rounded square, negative within it.
            const double qx = std::abs(x + 0.5 - left - half) - (half - cornerRadius);
            const double qy = std::abs(y + 0.5 - top - half) - (half - cornerRadius);
            const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) +
                                   std::min(std::max(qx, qy), 0.0) - cornerRadius;
            if (outside >= 0) continue;
            canvas.Set(x, y, outside >= -line ? Ink::Black : outside >= -2.0 * line ? bevel : face);
        }
    }
}

int EvenAtMost(double length) { return 2 * static_cast<int>(length / 2); }

// Sizes other than 16 and 32 draw the 32-pixel icon again from its measures, with `unit` pixels
// for each of its pixels: dice of 20 overlapping by half, corners rounded by 3.5, outline,
// bevel and the gap round the white die's arrows each 1, the white die's arrows 6 with shafts
// of 2 and the red die's 8 with a shaft of 4. Lengths are whole pixels, and the arrows and the
// red die even, so edges stay sharp and the red arrow sits exactly in the middle.
void DrawScaledAppIcon(Canvas& canvas, int size) {
    const int side = 2 * static_cast<int>(std::lround(size * 10 / 32.0));
    const double unit = side / 20.0;
    const int offset = side / 2;
    const int margin = (size - side - offset) / 2;
    const int line = std::max(1, static_cast<int>(std::lround(unit)));
    const double cornerRadius = 3.5 * unit;

    DrawIconDie(canvas, margin, margin, side, line, cornerRadius, Ink::White, Ink::Grey);
    const int whiteBox = EvenAtMost(6 * unit);
    const Mask whiteArrow = Mask::Arrow(whiteBox, std::max(2, EvenAtMost(whiteBox / 3.0)));
    // Inside the outline, the bevel and the gap.
    const int near = margin + 3 * line;
    const int far = margin + side - 3 * line - whiteBox;
    whiteArrow.Stamp(canvas, far, near, Ink::Red);
    whiteArrow.Stamp(canvas, near, far, Ink::Red);

    const int front = margin + offset;
    DrawIconDie(canvas, front, front, side, line, cornerRadius, Ink::Red, Ink::DarkRed);
    const int redBox = EvenAtMost(8 * unit);
    const int redArrowAt = front + (side - redBox) / 2;
    Mask::Arrow(redBox, std::max(2, EvenAtMost(redBox / 2.0)))
        .Turned(3)
        .Stamp(canvas, redArrowAt, redArrowAt, Ink::White);
}

}  // namespace

PixelArt DrawFaceImage(int colour, int value, int dir, RedDieEdge edge) {
    const bool red = colour == 1;
    const Ink face = red ? Ink::Red : Ink::White;
    const Ink arrow = red ? Ink::White : Ink::Red;
    // An outlined red die's white ring takes the place of its dark bevel.
    const Ink redBevel = edge == RedDieEdge::Outlined ? Ink::White : Ink::DarkRed;
    const Ink bevel = red ? redBevel : Ink::Grey;
    Canvas canvas(ArtSize, ArtSize, Ink::Green);
    DrawDieSquare(canvas, 0, 0, ArtSize, face, bevel, true, 3);

    const PipLayout& layout = PipLayouts[value];
    const Mask stencil = (layout.Count == 1 ? LoneArrow() : PipArrow()).Turned(dir);
    // Stencils of even size centre on the face's middle, between pixels 15 and 16.
    const int centreLeft = ArtSize / 2 - stencil.Size() / 2;
    for (int i = 0; i < layout.Count; ++i) {
        const Pip pip = layout.Pips[i];
        stencil.Stamp(canvas, centreLeft + pip.Column * PipStep, centreLeft + pip.Row * PipStep,
                      arrow);
    }
    return canvas.ToArt();
}

PixelArt DrawSpinButtonImage(int index) {
    const bool right = index >= 2;
    const bool pressed = index % 2 == 1;
    Canvas canvas(ArtSize, ArtSize, Ink::Silver);
    if (pressed) {
        canvas.FrameSides(0, 0, ArtSize, ArtSize, Ink::Black, Ink::White);
        canvas.FrameSides(1, 1, ArtSize - 1, ArtSize - 1, Ink::Grey, Ink::Silver);
    } else {
        canvas.FrameSides(0, 0, ArtSize, ArtSize, Ink::White, Ink::Black);
        canvas.FrameSides(1, 1, ArtSize - 1, ArtSize - 1, Ink::Silver, Ink::Grey);
    }
    static const std::vector<bool> arrow = CounterClockwiseArrowMask();
    DrawOutlinedMask(canvas, arrow, pressed ? 1 : 0, right);
    return canvas.ToArt();
}

PixelArt DrawAppIcon(int size) {
    Canvas canvas(size, size, Ink::Clear);
    if (size == 32) {
        DrawDieSquare(canvas, 1, 1, 20, Ink::White, Ink::Grey, true, 3);
        SmallArrow().Stamp(canvas, 12, 4, Ink::Red);
        SmallArrow().Stamp(canvas, 4, 12, Ink::Red);
        DrawDieSquare(canvas, 11, 11, 20, Ink::Red, Ink::DarkRed, true, 3);
        PipArrow().Turned(3).Stamp(canvas, 17, 17, Ink::White);
    } else if (size == 16) {
        DrawDieSquare(canvas, 0, 0, 10, Ink::White, Ink::Grey, false, 1);
        TinyArrow().Stamp(canvas, 2, 2, Ink::Red);
        DrawDieSquare(canvas, 6, 6, 10, Ink::Red, Ink::DarkRed, false, 1);
        SmallArrow().Turned(3).Stamp(canvas, 8, 8, Ink::White);
    } else {
        DrawScaledAppIcon(canvas, size);
    }
    return canvas.ToArt();
}

int FaceImageResourceId(int index) { return FaceResourceIds[index / 24][index / 4 % 6][index % 4]; }

int SpinImageResourceId(int index) { return SpinResourceIds[index]; }

}  // namespace morva
