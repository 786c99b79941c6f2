// help_window.h: the help window — the rules of the game and the settings in the player's
// language, scrollable, closed by Escape. It does not block the game.
#pragma once

#include <QDialog>

class QTextBrowser;

namespace morva {

class HelpWindow : public QDialog {
public:
    explicit HelpWindow(QWidget* owner);

    // Shows the window, or brings it to the front when it is open.
    void Open();
    // The title and the text in the language installed now.
    void ShowText();
    // The rules' pictures at the board's zoom, in device pixels a picture pixel.
    void SetFigureZoom(int zoom);

    QTextBrowser* Browser() const { return HelpBrowser; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    // Widens the window to show the widest figure whole.
    void FitFigures();

    QTextBrowser* HelpBrowser;
    int FigureZoom = 1;
};

// The help text as HTML.
QString HelpText();

}  // namespace morva
