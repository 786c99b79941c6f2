// surface.cpp: surfaces on RGB32 QImages, drawn pixel by pixel so every edge is exact, and
// the panel font, drawn through QPainter: Japanese without antialiasing, Latin text in its
// own face.
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstdlib>

#include "platform/qt_internals.h"
#include "platform/surface_image.h"

namespace morva {
namespace {

constexpr uint32_t Opaque = 0xFF000000u;

QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

Rect Clip(const Rect& rect, int width, int height) {
    return {std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, width),
            std::min(rect.Bottom, height)};
}

void FillClipped(QImage& image, const Rect& rect, Rgb colour) {
    const Rect r = Clip(rect, image.width(), image.height());
    for (int y = r.Top; y < r.Bottom; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
        std::fill(row + r.Left, row + std::max(r.Left, r.Right), Opaque | colour);
    }
}

constexpr std::size_t MaxMeasuredTexts = 4096;

// Beyond this many separate rectangles the changes are kept as their bounding box: a
// picture redrawn piece by piece is shown in one go.
constexpr size_t MaxChanges = 16;

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

Rect Bounding(const Rect& a, const Rect& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

void NoteChange(Surface::Impl& surface, const Rect& drawn) {
    const Rect rect = Clip(drawn, surface.Image.width(), surface.Image.height());
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    std::vector<Rect>& changes = surface.Changes;
    for (const Rect& change : changes) {
        if (Inside(rect, change)) return;
    }
    std::erase_if(changes, [&](const Rect& change) { return Inside(change, rect); });
    if (changes.size() < MaxChanges) {
        changes.push_back(rect);
        return;
    }
    Rect all = rect;
    for (const Rect& change : changes) all = Bounding(all, change);
    changes.assign(1, all);
}

void PutPixel(QImage& image, int x, int y, Rgb colour) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return;
    reinterpret_cast<uint32_t*>(image.scanLine(y))[x] = Opaque | colour;
}

}  // namespace

Font::Font(int cellHeight) : Data(std::make_unique<Impl>()) {
    Data->CellHeight = cellHeight;
    QFont& japanese = Data->Japanese;
    japanese.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP")});
    japanese.setStyleHint(QFont::TypeWriter);
    japanese.setWeight(QFont::Normal);
    // The face holds every character the panels show: asking the font system for faces to
    // fall back on would only cost start-up time.
    japanese.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    // The em square fills the cell, as in the classic Japanese bitmap faces; an even em
    // keeps half-width characters exactly half as wide as full-width ones.
    japanese.setPixelSize(cellHeight);

    // Inconsolata's characters are half an em wide, so at the cell's own size an English
    // line is exactly as wide as the same count of half-width Japanese characters, and
    // every box the panels fit holds it. The Japanese face's Latin letters are drawn for
    // a larger size: at the cell's size "e" closes into "a" and "N" reads "H".
    QFont& latin = Data->Latin;
    latin.setFamilies({QStringLiteral("Inconsolata")});
    latin.setStyleHint(QFont::TypeWriter);
    latin.setWeight(QFont::Normal);
    latin.setPixelSize(cellHeight);
    // Grey antialiasing keeps the strokes of so few pixels apart; full hinting puts them
    // on whole pixels and whole advances, whatever the desktop's own settings say.
    latin.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::NoFontMerging));
    latin.setHintingPreference(QFont::PreferFullHinting);
    QString printable;
    for (char16_t c = u'!'; c <= u'~'; ++c) printable += QChar(c);
    const QRect ink = QFontMetrics(latin).tightBoundingRect(printable);
    Data->LatinBaseline = cellHeight - 1 - ink.bottom();
}

bool Font::Impl::IsLatin(const QString& text) const {
    // From U+2E80 on: the CJK radicals and symbols, kana, ideographs, full- and
    // half-width forms.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x2E80; });
}

Font::~Font() = default;
Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;

int Font::CellHeight() const { return Data->CellHeight; }

std::string Font::Family() const { return QFontInfo(Data->Japanese).family().toStdString(); }

std::string Font::LatinFamily() const { return QFontInfo(Data->Latin).family().toStdString(); }

int Font::TextWidth(std::string_view utf8) const {
    std::unordered_map<std::string, int>& widths = Data->Widths;
    const std::string text(utf8);
    const auto known = widths.find(text);
    if (known != widths.end()) return known->second;
    // The texts drawn are few, but a record's counts make new ones game after game.
    if (widths.size() >= MaxMeasuredTexts) widths.clear();
    const QString qtText = ToQString(utf8);
    const int width = QFontMetrics(Data->FaceFor(qtText)).horizontalAdvance(qtText);
    widths.emplace(text, width);
    return width;
}

Surface::Surface() : Data(std::make_unique<Impl>()) {}

Surface::Surface(int width, int height) : Surface() {
    Data->Image = QImage(width, height, QImage::Format_RGB32);
    Data->Image.fill(Qt::black);
}

Surface Surface::Unfilled(int width, int height) {
    Surface surface;
    surface.Data->Image = QImage(width, height, QImage::Format_RGB32);
    return surface;
}

Surface::~Surface() = default;
Surface::Surface(Surface&&) noexcept = default;
Surface& Surface::operator=(Surface&&) noexcept = default;

Surface Surface::FromPixels(int width, int height, const std::vector<uint32_t>& pixels) {
    Surface surface(width, height);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(surface.Data->Image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            if (i < pixels.size()) row[x] = Opaque | (pixels[i] & 0xFFFFFFu);
        }
    }
    return surface;
}

int Surface::Width() const { return Data->Image.width(); }

int Surface::Height() const { return Data->Image.height(); }

Rgb Surface::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
    return reinterpret_cast<const uint32_t*>(Data->Image.constScanLine(y))[x] & 0xFFFFFFu;
}

bool Surface::operator==(const Surface& other) const {
    if (Width() != other.Width() || Height() != other.Height()) return false;
    for (int y = 0; y < Height(); ++y) {
        const auto* mine = reinterpret_cast<const uint32_t*>(Data->Image.constScanLine(y));
        const auto* theirs = reinterpret_cast<const uint32_t*>(other.Data->Image.constScanLine(y));
        for (int x = 0; x < Width(); ++x) {
            if (((mine[x] ^ theirs[x]) & 0xFFFFFFu) != 0) return false;
        }
    }
    return true;
}

void Surface::Fill(const Rect& rect, Rgb colour) {
    FillClipped(Data->Image, rect, colour);
    NoteChange(*Data, rect);
    Data->BackgroundColour = colour;
}

void Surface::Frame(const Rect& rect, Rgb colour) {
    if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) return;
    FillClipped(Data->Image, {rect.Left, rect.Top, rect.Right, rect.Top + 1}, colour);
    FillClipped(Data->Image, {rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom}, colour);
    FillClipped(Data->Image, {rect.Left, rect.Top, rect.Left + 1, rect.Bottom}, colour);
    FillClipped(Data->Image, {rect.Right - 1, rect.Top, rect.Right, rect.Bottom}, colour);
    NoteChange(*Data, rect);
}

void Surface::Line(int x0, int y0, int x1, int y1, Rgb colour) {
    NoteChange(*Data,
               {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1});
    // Bresenham, leaving out the end point.
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    int x = x0;
    int y = y0;
    while (x != x1 || y != y1) {
        PutPixel(Data->Image, x, y, colour);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void Surface::DrawText(int x, int y, std::string_view utf8, const Font& font, Rgb colour) {
    if (Data->Image.isNull()) return;
    const QString text = ToQString(utf8);
    const Font::Impl& faces = font.Internals();
    const bool latin = faces.IsLatin(text);
    const Rect box{x, y, x + font.TextWidth(utf8), y + font.CellHeight()};
    FillClipped(Data->Image, box, Data->BackgroundColour);
    NoteChange(*Data, box);
    QPainter painter(&Data->Image);
    painter.setPen(QColor::fromRgb(Opaque | colour));
    if (!latin) {
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(faces.Japanese);
        painter.drawText(x, y + QFontMetrics(faces.Japanese).ascent(), text);
        return;
    }
    // The grey edges of the strokes stay on the box, which is all a redraw clears.
    painter.setClipRect(QRect(box.Left, box.Top, box.Width(), box.Height()));
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(faces.Latin);
    painter.drawText(x, y + faces.LatinBaseline, text);
}

void Surface::Copy(const Surface& source, const Rect& sourceRect, int x, int y) {
    const QImage& from = source.Data->Image;
    QImage& to = Data->Image;
    // Clip against the source, then move the same cuts to the destination and clip there.
    Rect src = Clip(sourceRect, from.width(), from.height());
    int destX = x + (src.Left - sourceRect.Left);
    int destY = y + (src.Top - sourceRect.Top);
    if (destX < 0) {
        src.Left -= destX;
        destX = 0;
    }
    if (destY < 0) {
        src.Top -= destY;
        destY = 0;
    }
    const int width = std::min(src.Width(), to.width() - destX);
    const int height = std::min(src.Height(), to.height() - destY);
    if (width <= 0 || height <= 0) return;
    NoteChange(*Data, {destX, destY, destX + width, destY + height});
    for (int row = 0; row < height; ++row) {
        const auto* in = reinterpret_cast<const uint32_t*>(from.constScanLine(src.Top + row));
        auto* out = reinterpret_cast<uint32_t*>(to.scanLine(destY + row));
        std::copy(in + src.Left, in + src.Left + width, out + destX);
    }
}

std::vector<Rect> Surface::TakeChanges() {
    std::vector<Rect> changes;
    changes.swap(Data->Changes);
    return changes;
}

QImage SurfaceImage(const Surface& surface) { return surface.Internals().Image; }

}  // namespace morva
