// art_sheet.cpp: morva-art-sheet OUT.png writes every face, spin button and icon on one sheet,
// four times enlarged, so the artwork can be judged by eye.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "window/face_art.h"

namespace {

constexpr int Gap = 4;
constexpr int Cell = morva::ArtSize + Gap;
constexpr int Scale = 4;
constexpr QRgb Background = 0xFF005000;

void Put(QImage& sheet, const morva::PixelArt& art, int left, int top) {
    for (int y = 0; y < art.Height; ++y) {
        for (int x = 0; x < art.Width; ++x) {
            // The icon's see-through pixels show the sheet's background.
            if (!art.IsClear(x, y)) sheet.setPixel(left + x, top + y, art.At(x, y));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: morva-art-sheet OUT.png\n");
        return 2;
    }
    QGuiApplication app(argc, argv);

    // Twelve rows of faces (white then red, one to six arrows), a column per direction; below
    // them the four spin buttons, then the icon at both sizes.
    constexpr int FaceRows = 12;
    constexpr int Columns = 4;
    QImage sheet(Gap + Columns * Cell, Gap + (FaceRows + 2) * Cell, QImage::Format_RGB32);
    sheet.fill(Background);
    for (int row = 0; row < FaceRows; ++row) {
        for (int dir = 0; dir < Columns; ++dir) {
            Put(sheet, morva::DrawFaceImage(row / 6, row % 6, dir), Gap + dir * Cell,
                Gap + row * Cell);
        }
    }
    for (int index = 0; index < morva::SpinImageCount; ++index) {
        Put(sheet, morva::DrawSpinButtonImage(index), Gap + index * Cell, Gap + FaceRows * Cell);
    }
    const int iconTop = Gap + (FaceRows + 1) * Cell;
    Put(sheet, morva::DrawAppIcon(32), Gap, iconTop);
    Put(sheet, morva::DrawAppIcon(16), Gap + Cell, iconTop);

    const QImage large =
        sheet.scaled(sheet.size() * Scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!large.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "morva-art-sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
