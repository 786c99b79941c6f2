// help_figures.cpp: the rules' pictures as images of the help's document.
#include "app/help_figures.h"

#include <QCoreApplication>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>

#include "platform/surface.h"
#include "platform/surface_image.h"
#include "window/figure_pictures.h"
#include "window/rule_figures.h"

namespace morva {
namespace {

// The panels' caption face.
constexpr int LabelCellHeight = 10;

// A title or caption may hold characters such as < or &, which would be read as markup once put
// into the section's HTML.
QString Html(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

}  // namespace

QImage RuleFigureImage(const RuleFigure& figure, int zoom) {
    const Font font(LabelCellHeight);
    const QImage image = SurfaceImage(DrawRuleFigure(figure, font).Picture);
    // Fast transformation repeats pixels without blending: at zoom 3 a picture of 100 x 40 becomes
    // 300 x 120, each pixel a sharp 3 x 3 block.
    return image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QString AddRuleFigures(QTextDocument& document, int zoom, double devicePixelRatio) {
    QString html = QStringLiteral("<h3>") +
                   QCoreApplication::translate("RuleFigure", "図で見るルール") +
                   QStringLiteral("</h3>");
    for (const RuleFigure& figure : RuleFigures()) {
        const QImage image = RuleFigureImage(figure, zoom);
        const QUrl url(QStringLiteral("morva-figure:") + QString::fromLatin1(figure.Name));
        // The image is stored under the same URL that the img tag below names; if the two
        // differed, the document would find no picture.
        document.addResource(QTextDocument::ImageResource, url, image);
        // In the document's own pixels, so that a figure's pixel is the board's.
        const int width = static_cast<int>(image.width() / devicePixelRatio);
        // An image 600 device pixels wide at a ratio of 1.5 is written as width 400; a fraction is
        // cut off.
        const int height = static_cast<int>(image.height() / devicePixelRatio);
        html +=
            QStringLiteral("<h4>%1</h4><p><img src=\"%2\" width=\"%3\" height=\"%4\"></p><p>%5</p>")
                .arg(Html(FigureTitleText(figure)), url.toString())
                .arg(width)
                .arg(height)
                .arg(Html(FigureCaptionText(figure)));
    }
    return html;
}

int WidestRuleFigure(int zoom) {
    const Font font(LabelCellHeight);
    int widest = 0;
    for (const RuleFigure& figure : RuleFigures()) {
        // Measured before scaling, since every figure is enlarged by the same factor; the result
        // is 0 if there are no figures.
        widest = std::max(widest, DrawRuleFigure(figure, font).Picture.Width());
    }
    return widest * zoom;
}

}  // namespace morva
