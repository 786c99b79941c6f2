// help_figures.h: the rules' pictures in the help — each figure drawn by the game's own art,
// enlarged to the board's zoom, put into the help's document as an image with its title and
// caption in the player's language.
#pragma once

#include <QImage>
#include <QString>

class QTextDocument;

namespace morva {

struct RuleFigure;

// The figure at `zoom` device pixels a picture pixel, each pixel a whole square.
QImage RuleFigureImage(const RuleFigure& figure, int zoom);

// The section of the help that shows every figure, its images at `zoom` put into
// `document` as resources; `devicePixelRatio` makes a picture pixel as large as the board's.
// Its HTML goes after the help's text, and the images stay until the document is cleared.
QString AddRuleFigures(QTextDocument& document, int zoom, double devicePixelRatio);

// The widest figure at `zoom`, in device pixels.
int WidestRuleFigure(int zoom);

}  // namespace morva
