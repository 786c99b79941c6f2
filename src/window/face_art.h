// face_art.h: the game's pictures drawn pixel by pixel in the 16 classic colours: the 48
// die faces, the four spin-button states and the application icon, with their resource ids.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace morva {

// A picture, pixels 0xFFRRGGBB in rows from the top. As in a classic icon, a picture with a
// see-through background also carries a mask: where Clear is set the pixel is black and stands
// for no colour at all. An opaque picture leaves Clear empty.
struct PixelArt {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;
    // Defaulted, so that {width, height, pixels} still makes an opaque picture.
    std::vector<bool> Clear = {};

    uint32_t At(int x, int y) const { return Pixels[Offset(x, y)]; }
    bool IsClear(int x, int y) const { return !Clear.empty() && Clear[Offset(x, y)]; }
    std::size_t Offset(int x, int y) const { return static_cast<std::size_t>(y) * Width + x; }
};

constexpr int FaceImageCount = 48;
constexpr int SpinImageCount = 4;
constexpr int ArtSize = 32;

// How a red die's edge is drawn: its black outline and dark bevel as ever, or a white ring in
// place of the bevel, inside the black outline, so that the die stands clear of the board's
// green for every eye, also one that tells red from green by lightness alone. White faces
// are the same either way.
enum class RedDieEdge { Plain, Outlined };

// The face of a die side: colour 0 (white face, red arrows) or 1 (red face, white arrows),
// value 0..5 showing value + 1 arrows, all pointing in dir: 0 up, 1 left, 2 down, 3 right.
PixelArt DrawFaceImage(int colour, int value, int dir, RedDieEdge edge = RedDieEdge::Plain);

// index 0 left normal, 1 left pressed, 2 right normal, 3 right pressed.
PixelArt DrawSpinButtonImage(int index);

// The sizes the application icon is drawn at, for window lists and desktop menus alike.
constexpr int AppIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// size one of AppIconSizes: a white die behind a red one, on a clear background.
PixelArt DrawAppIcon(int size);

// Face image index colour * 24 + value * 4 + dir, 0..47.
int FaceImageResourceId(int index);
// Spin image index 0..3 as for DrawSpinButtonImage.
int SpinImageResourceId(int index);
constexpr int AppIconResourceId = 128;

}  // namespace morva
