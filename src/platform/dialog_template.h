// dialog_template.h: a dialog described as data — caption, size and font, and its controls
// in tab order unless a table says otherwise, all measured in dialog units of the dialog's font.
#pragma once

#include <span>

namespace morva {

// Id of a control that nothing refers to (labels, group boxes).
constexpr int NoControlId = -1;
constexpr int IdOk = 1;
constexpr int IdCancel = 2;

enum class ControlKind {
    GroupBox,
    Label,
    RadioButton,
    CheckBox,
    PushButton,
    DefaultPushButton,
    Edit,
    SpinControl,  // attaches itself to the right edge of the control just before it
    Icon,         // shows the image whose resource id is in IconId
};

// Style bits of a control.
enum ControlStyle : unsigned {
    StyleNone = 0,
    GroupStart = 1u << 0,  // begins a radio group; the group ends at the next non-radio control
    TabStop = 1u << 1,
    AlignRight = 1u << 2,
    AlignCentre = 1u << 3,
    CentreVertically = 1u << 4,
    SunkenBorder = 1u << 5,
};

struct DialogControl {
    ControlKind Kind;
    int Id;
    const char* Text;  // UTF-8, looked up in the dialog's context
    int X, Y, Width, Height;
    unsigned Style = StyleNone;
    int IconId = 0;
};

struct DialogTemplate {
    int Id;
    // Where the caption and the controls' texts are looked up for the player's language.
    const char* Context;
    const char* Caption;  // UTF-8
    int Width, Height;    // client area
    const char* FontFace;
    int FontPoints;
    std::span<const DialogControl> Controls;
    // Where Tab goes, by control id (a radio group by its first button's), when it is not
    // the controls' order: the tab stops named here come first, in this order, the others
    // after them in the controls' order.
    std::span<const int> TabOrder = {};
};

}  // namespace morva
