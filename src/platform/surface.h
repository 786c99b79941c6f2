// surface.h: off-screen pictures with pixel-exact drawing — fills, frames, lines, text over
// an opaque box, copies — and the fixed-pitch font of the side panels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace morva {

// 0xRRGGBB.
using Rgb = uint32_t;

constexpr Rgb MakeRgb(int r, int g, int b) {
    return (static_cast<Rgb>(r) << 16) | (static_cast<Rgb>(g) << 8) | static_cast<Rgb>(b);
}

// (Left, Top, Right, Bottom); Right and Bottom are exclusive.
struct Rect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    bool operator==(const Rect&) const = default;
};

// The panels' fixed-pitch faces, each with its em square as high as the character cell:
// a text holding any Japanese character is drawn in the Japanese Gothic face (IPAGothic,
// else Noto Sans Mono CJK JP) without antialiasing, a text in Latin letters alone in
// Inconsolata, as wide as in the Japanese face and greyed at its edges. Needs the GUI
// application object to exist.
class Font {
public:
    explicit Font(int cellHeight);
    ~Font();
    Font(Font&&) noexcept;
    Font& operator=(Font&&) noexcept;

    int CellHeight() const;
    // The faces the font system actually chose, for Japanese and for Latin text.
    std::string Family() const;
    std::string LatinFamily() const;
    // Each text is measured once and its width kept; a font serves one thread.
    int TextWidth(std::string_view utf8) const;

    struct Impl;
    const Impl& Internals() const { return *Data; }

private:
    std::unique_ptr<Impl> Data;
};

// An RGB picture. Every operation clips to the picture; a default-constructed surface is
// empty and ignores all drawing. The surface notes where it was drawn on, so that only
// the changed rectangles need be shown.
class Surface {
public:
    Surface();
    Surface(int width, int height);  // black, as a new off-screen bitmap is
    // A surface whose pixels are undefined until drawn: for one that is drawn whole before
    // it is first shown, which need not be filled twice.
    static Surface Unfilled(int width, int height);
    ~Surface();
    Surface(Surface&&) noexcept;
    Surface& operator=(Surface&&) noexcept;

    // From row-major 0xAARRGGBB pixels; the alpha byte is ignored.
    static Surface FromPixels(int width, int height, const std::vector<uint32_t>& pixels);

    int Width() const;
    int Height() const;
    Rect Bounds() const { return {0, 0, Width(), Height()}; }
    Rgb Pixel(int x, int y) const;
    // The same size and the same pixels.
    bool operator==(const Surface& other) const;

    // Solid fill; its colour becomes the background of the text drawn afterwards.
    void Fill(const Rect& rect, Rgb colour);
    // The columns Left and Right - 1 and the rows Top and Bottom - 1 of the rectangle.
    void Frame(const Rect& rect, Rgb colour);
    // A one-pixel line from (x0, y0) that stops one pixel before (x1, y1).
    void Line(int x0, int y0, int x1, int y1, Rgb colour);
    // Text whose first character cell has its top-left corner at (x, y), drawn over an
    // opaque box of the text's width and the font's cell height in the last fill's colour.
    void DrawText(int x, int y, std::string_view utf8, const Font& font, Rgb colour);
    // Copies the source rectangle of `source` with its top-left corner to (x, y).
    void Copy(const Surface& source, const Rect& sourceRect, int x, int y);

    // The rectangles drawn on since the last call, clipped to the picture, none inside
    // another; nothing has been drawn on a new surface.
    std::vector<Rect> TakeChanges();

    struct Impl;
    const Impl& Internals() const { return *Data; }

private:
    std::unique_ptr<Impl> Data;
};

}  // namespace morva
