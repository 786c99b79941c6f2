// dialog_builder.h: turns a DialogTemplate into a modal QDialog with template tab order,
// radio groups, default and cancel buttons, and the data exchange of its values.
#pragma once

#include <QDialog>
#include <QImage>
#include <QRect>
#include <QString>
#include <QVector>
#include <functional>

#include "platform/dialog_template.h"

class QButtonGroup;
class QLineEdit;
class QToolButton;

namespace morva {

class TemplateDialog;

// Gives the picture of an icon control by its resource id.
using DialogImageSource = std::function<QImage(int resourceId)>;

// The validation messages shown when a number field is refused.
QString NotAWholeNumberMessage();
QString NumberOutOfRangeMessage(unsigned minimum, unsigned maximum);

// The Qt family that stands for a dialog font named in a template.
QString DialogFontFamily(const char* faceName);

// Moves values between a dialog's controls and its members. Loading fills the controls;
// saving reads them back and stops at the first refused field, which keeps its focus.
class DataExchange {
public:
    DataExchange(TemplateDialog& dialog, bool saveAndValidate);

    bool SaveAndValidate() const { return SavingAndValidating; }
    bool Failed() const { return HasFailed; }

    // The radio group that begins with firstId; value is the index of the selected button
    // in template order, -1 for none.
    void Radio(int firstId, int& value);
    // A check box: checked is true.
    void Check(int id, bool& value);
    // The text of a label or an edit field.
    void Text(int id, QString& value);
    // An unsigned decimal field (digits only) that must lie within minimum..maximum.
    void UnsignedNumber(int id, unsigned& value, unsigned minimum, unsigned maximum);

private:
    void Refuse(QLineEdit* field, const QString& message);

    TemplateDialog& Dialog;
    bool SavingAndValidating;
    bool HasFailed = false;
};

class TemplateDialog : public QDialog {
public:
    TemplateDialog(const DialogTemplate& dialogTemplate, QWidget* owner,
                   const DialogImageSource& images = {});

    // Shows the dialog modally; IdOk when it was closed by OK, IdCancel otherwise.
    int DoModal();

    // What DoModal does before the dialog appears: values to controls, focus to the first
    // tab stop. Tests call it to work on a dialog that is not shown.
    void InitDialog();
    // The OK button: reads the values back and closes with IdOk only when all were valid.
    void OnOK();
    // The Cancel button, the Escape key and the window's close request.
    void OnCancel();

    QWidget* Control(int id) const;
    // The widget built for the template's control at that index, labels and frames too.
    QWidget* ControlAt(qsizetype index) const { return Controls.at(index).Widget; }
    const DialogTemplate& Template() const { return DialogTemplateData; }
    // The pixel rectangle of a rectangle in dialog units of this dialog's font.
    QRect MapDialogRect(int x, int y, int width, int height) const;
    // The widgets that Tab visits, in order; a radio group is its checked button, or its
    // first button when none is checked.
    QVector<QWidget*> TabStops() const;
    void SetSpinRange(int spinId, int minimum, int maximum);

protected:
    virtual void DoDataExchange(DataExchange& dx);

    void accept() override;
    void reject() override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class DataExchange;

    struct BuiltControl {
        const DialogControl* Source;
        QWidget* Widget;
        QButtonGroup* Group;  // the radio group of a radio button
    };

    void Build(const DialogImageSource& images);
    // Ties each row's caption to the controls right of it, and names the group boxes, the
    // spin buttons and the icons, for assistive technologies (dialog_captions.cpp).
    void TieCaptions();
    // A text of the template in the player's language.
    QString TemplateText(const char* source) const;
    QWidget* MakeControl(const DialogControl& control, const DialogImageSource& images);
    void FitTextWidth(QWidget* widget, const DialogControl& control);
    const BuiltControl* Find(int id) const;
    QButtonGroup* GroupOf(int firstId) const;

    DialogTemplate DialogTemplateData;
    int BaseUnitX = 1;
    int BaseUnitY = 1;
    QVector<BuiltControl> Controls;
};

// A group box whose frame is exactly its template rectangle, with the caption sitting on
// the top line, which passes through the middle of the text and stops behind it. The
// widget reaches half a caption height above the frame to hold the upper half of the text.
class GroupFrame : public QWidget {
public:
    GroupFrame(const QString& caption, QWidget* parent);

    const QString& Caption() const { return CaptionText; }
    // The frame's rectangle in the parent's coordinates.
    QRect FrameRect() const { return Frame; }
    void SetFrameRect(const QRect& frame);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int CaptionHeight() const;
    // Where the caption is drawn, in the widget's coordinates.
    QRect CaptionRect() const;

    QString CaptionText;
    QRect Frame;
};

// A pair of arrow buttons that steps the number in the edit field it is attached to;
// the arrow keys in that field step it as well.
class UpDownControl : public QWidget {
public:
    UpDownControl(QLineEdit* buddy, QWidget* parent);

    void SetRange(int minimum, int maximum);
    void Step(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* Buddy;
    QToolButton* UpButton;
    QToolButton* DownButton;
    int Minimum = 0;
    int Maximum = 100;
};

}  // namespace morva
