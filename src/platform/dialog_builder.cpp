// dialog_builder.cpp: builds dialogs from templates — dialog units from the font's metrics,
// controls, radio groups, the Tab chain — and exchanges their values.
#include "platform/dialog_builder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <optional>

namespace morva {

namespace {

// Japanese Windows faces and the IPA faces that take their place on this system.
struct FontSubstitute {
    // Compared byte for byte with the template's face name, so it must match exactly, full-width
    // letters and the space included.
    const char* Face;
    const char* Family;
};
constexpr FontSubstitute FontSubstitutes[] = {
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＭＳ ゴシック", "IPAGothic"},
};

// Digits only; a number too large for unsigned saturates so that it reads as out of range.
std::optional<unsigned> ParseUnsigned(const QString& text) {
    // Without this check an empty field would skip the loop and read as 0.
    if (text.isEmpty()) return std::nullopt;
    unsigned long long value = 0;
    for (QChar c : text) {
        // Signs, spaces and full-width digits all fall outside this range, so "+5" and " 5" give
        // no number.
        if (c < u'0' || c > u'9') return std::nullopt;
        // Capping at every digit keeps the next multiplication by ten well inside 64 bits, however
        // long the text: "99999999999" ends as 4294967295.
        value = std::min<unsigned long long>(value * 10 + (c.unicode() - u'0'), 0xFFFFFFFFull);
    }
    return static_cast<unsigned>(value);
}

// Centring wins when both horizontal flags are set. With no flag at all the text goes to the top
// left.
Qt::Alignment TextAlignment(unsigned style) {
    Qt::Alignment alignment = Qt::AlignLeft;
    if (style & AlignRight) alignment = Qt::AlignRight;
    if (style & AlignCentre) alignment = Qt::AlignHCenter;
    alignment |= (style & CentreVertically) ? Qt::AlignVCenter : Qt::AlignTop;
    return alignment;
}

}  // namespace

QString NotAWholeNumberMessage() {
    return QCoreApplication::translate("NumberField",
                                       "半角数字で 0 以上の整数を入力してください。");
}

QString NumberOutOfRangeMessage(unsigned minimum, unsigned maximum) {
    // The first arg() fills the lowest numbered marker, so the minimum must be passed before the
    // maximum.
    return QCoreApplication::translate("NumberField", "%1 から %2 までの整数を入力してください。")
        .arg(minimum)
        .arg(maximum);
}

// A face missing from the table is passed through unchanged and left to Qt's own font matching.
QString DialogFontFamily(const char* faceName) {
    for (const FontSubstitute& substitute : FontSubstitutes) {
        if (std::strcmp(substitute.Face, faceName) == 0)
            return QString::fromUtf8(substitute.Family);
    }
    return QString::fromUtf8(faceName);
}

// ---- DataExchange

DataExchange::DataExchange(TemplateDialog& dialog, bool saveAndValidate)
    : Dialog(dialog), SavingAndValidating(saveAndValidate) {}

// The index counts buttons in the order Build added them to the group, which is template order. An
// id that is unknown or belongs to no radio button leaves value untouched.
void DataExchange::Radio(int firstId, int& value) {
    if (HasFailed) return;
    QButtonGroup* group = Dialog.GroupOf(firstId);
    if (group == nullptr) return;
    const QList<QAbstractButton*> buttons = group->buttons();
    if (SavingAndValidating) {
        value = -1;
        for (int i = 0; i < buttons.size(); ++i) {
            if (buttons[i]->isChecked()) value = i;
        }
        return;
    }
    // An exclusive group cannot be emptied, and -1 asks for no selection.
    group->setExclusive(false);
    // With exclusivity off, each button takes its state independently, so -1, or any index past
    // the end, clears them all.
    for (int i = 0; i < buttons.size(); ++i) buttons[i]->setChecked(i == value);
    group->setExclusive(true);
}

void DataExchange::Check(int id, bool& value) {
    if (HasFailed) return;
    auto* box = qobject_cast<QCheckBox*>(Dialog.Control(id));
    if (box == nullptr) return;
    if (SavingAndValidating) {
        value = box->isChecked();
    } else {
        box->setChecked(value);
    }
}

// Only labels and edit fields carry text here. For any other control, or an unknown id, neither
// side changes.
void DataExchange::Text(int id, QString& value) {
    if (HasFailed) return;
    QWidget* widget = Dialog.Control(id);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (SavingAndValidating) {
            value = label->text();
        } else {
            label->setText(value);
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (SavingAndValidating) {
            value = edit->text();
        } else {
            edit->setText(value);
        }
    }
}

void DataExchange::UnsignedNumber(int id, unsigned& value, unsigned minimum, unsigned maximum) {
    // Every exchange method returns at once after a refusal, so one DoDataExchange shows at most
    // one message. Fields read before the refusal have already been stored; the refused one and
    // those after it keep their old values.
    if (HasFailed) return;
    auto* edit = qobject_cast<QLineEdit*>(Dialog.Control(id));
    if (edit == nullptr) return;
    // Loading does not apply the bounds; they are checked only when the value is read back.
    if (!SavingAndValidating) {
        edit->setText(QString::number(value));
        return;
    }
    const std::optional<unsigned> number = ParseUnsigned(edit->text());
    if (!number) {
        Refuse(edit, NotAWholeNumberMessage());
    } else if (*number < minimum || *number > maximum) {
        Refuse(edit, NumberOutOfRangeMessage(minimum, maximum));
    } else {
        value = *number;
    }
}

void DataExchange::Refuse(QLineEdit* field, const QString& message) {
    // Set before the message opens, so OnOK finds the failure and leaves the dialog open.
    HasFailed = true;
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), message,
                    QMessageBox::Ok, &Dialog);
    box.exec();
    // Must follow exec(), which returns only when the message is closed. Selecting the whole text
    // lets the next key typed replace the refused entry.
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

// ---- TemplateDialog

QString TemplateDialog::TemplateText(const char* source) const {
    if (source == nullptr || *source == '\0') return {};
    // A template without a translation context has its texts shown as written.
    if (DialogTemplateData.Context == nullptr) return QString::fromUtf8(source);
    return QCoreApplication::translate(DialogTemplateData.Context, source);
}

// Only the widgets are built here. DoDataExchange is virtual, and a call from this constructor
// would reach the empty base version, so loading the values waits for InitDialog.
TemplateDialog::TemplateDialog(const DialogTemplate& dialogTemplate, QWidget* owner,
                               const DialogImageSource& images)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      DialogTemplateData(dialogTemplate) {
    Build(images);
}

int TemplateDialog::DoModal() {
    InitDialog();
    return exec();
}

// Values are loaded before the tab stops are taken, because a radio group's stop is whichever
// button the loading has checked.
void TemplateDialog::InitDialog() {
    DataExchange dx(*this, false);
    DoDataExchange(dx);
    const QVector<QWidget*> stops = TabStops();
    if (!stops.isEmpty()) stops.front()->setFocus(Qt::TabFocusReason);
}

// The same DoDataExchange that loaded the controls now runs in the saving direction. A refused
// field skips done(), so the dialog stays open.
void TemplateDialog::OnOK() {
    DataExchange dx(*this, true);
    DoDataExchange(dx);
    if (!dx.Failed()) done(IdOk);
}

void TemplateDialog::OnCancel() { done(IdCancel); }

// A derived class overrides this with one exchange call per value; the DataExchange passed in
// decides the direction.
void TemplateDialog::DoDataExchange(DataExchange&) {}

// QDialog's own ways of closing are led through OnOK and OnCancel, so accepting always validates
// first. Those two must finish with done(); calling accept() or reject() from them would recurse
// without end.
void TemplateDialog::accept() { OnOK(); }

void TemplateDialog::reject() { OnCancel(); }

QWidget* TemplateDialog::Control(int id) const {
    const BuiltControl* control = Find(id);
    return control ? control->Widget : nullptr;
}

// A horizontal unit is a quarter of BaseUnitX and a vertical unit an eighth of BaseUnitY, rounded
// to the nearest pixel by the added 2 and 4. With BaseUnitX 7, 10 units give (70 + 2) / 4 = 18.
// Position and size are rounded separately: with BaseUnitX 6, a control at 1 and 1 wide ends at
// pixel 4, though 2 units map to 3.
QRect TemplateDialog::MapDialogRect(int x, int y, int width, int height) const {
    auto mapX = [this](int units) { return (units * BaseUnitX + 2) / 4; };
    auto mapY = [this](int units) { return (units * BaseUnitY + 4) / 8; };
    return QRect(mapX(x), mapY(y), mapX(width), mapY(height));
}

QVector<QWidget*> TemplateDialog::TabStops() const {
    // The controls in the table's order first, then the rest as the template has them.
    QVector<const BuiltControl*> ordered;
    // Ids that match no control are skipped. Each id should appear once, since repeats are not
    // filtered here.
    for (const int id : DialogTemplateData.TabOrder) {
        if (const BuiltControl* control = Find(id)) ordered.push_back(control);
    }
    for (const BuiltControl& control : Controls) {
        // Compares addresses of elements in Controls, which stay valid because nothing is added to
        // it after Build.
        if (!ordered.contains(&control)) ordered.push_back(&control);
    }
    QVector<QWidget*> stops;
    for (const BuiltControl* listed : ordered) {
        const BuiltControl& control = *listed;
        // The style is tested on each radio button, so just one button of a group should carry it;
        // a second would list the group twice.
        if (!(control.Source->Style & TabStop) || !control.Widget->isEnabled()) continue;
        if (control.Group != nullptr) {
            QAbstractButton* target = control.Group->checkedButton();
            stops.push_back(target ? target : control.Group->buttons().front());
        } else {
            stops.push_back(control.Widget);
        }
    }
    return stops;
}

void TemplateDialog::SetSpinRange(int spinId, int minimum, int maximum) {
    // UpDownControl declares no Q_OBJECT, so qobject_cast could not identify it. An id of another
    // kind is ignored.
    if (auto* spin = dynamic_cast<UpDownControl*>(Control(spinId)))
        spin->SetRange(minimum, maximum);
}

// Replaces Qt's own focus chain with TabStops, computed afresh on each key press so that it
// follows checked and disabled controls.
bool TemplateDialog::focusNextPrevChild(bool next) {
    const QVector<QWidget*> stops = TabStops();
    if (stops.isEmpty()) return false;
    // A radio button stands for its whole group in the chain.
    QWidget* current = focusWidget();
    // Stays -1 when nothing has the focus or the focused control is no tab stop; Tab then enters
    // at the first stop and Shift+Tab at the last.
    qsizetype index = -1;
    for (qsizetype i = 0; i < Controls.size() && current != nullptr; ++i) {
        if (Controls[i].Widget != current) continue;
        QWidget* representative = current;
        if (QButtonGroup* group = Controls[i].Group) {
            QAbstractButton* checked = group->checkedButton();
            representative = checked ? checked : group->buttons().front();
        }
        index = stops.indexOf(representative);
        break;
    }
    const qsizetype count = stops.size();
    qsizetype target;
    if (index < 0) {
        target = next ? 0 : count - 1;
    } else {
        // Going back adds count - 1 instead of subtracting 1, so the remainder is never negative:
        // with four stops, back from 0 gives 3, and forward from 3 gives 0.
        target = (index + (next ? 1 : count - 1)) % count;
    }
    stops[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// The order matters: the font gives the base units, the base units place the controls, and each
// control joins Controls only after it is made, so a spin control finds its field as the last
// entry.
void TemplateDialog::Build(const DialogImageSource& images) {
    setWindowTitle(TemplateText(DialogTemplateData.Caption));
    QFont font(DialogFontFamily(DialogTemplateData.FontFace));
    font.setPointSize(DialogTemplateData.FontPoints);
    setFont(font);

    // Dialog base units: the average width of the Latin letters and the line height.
    const QFontMetrics metrics(font);
    const int alphabetWidth = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The width of 52 letters divided by 26 is twice the average; adding 1 before halving rounds
    // it. A width of 390 gives 15, then 16 / 2 = 8. The lower limit of 1 keeps a font without
    // usable metrics from collapsing the dialog.
    BaseUnitX = std::max(1, (alphabetWidth / 26 + 1) / 2);
    BaseUnitY = std::max(1, metrics.height());

    QButtonGroup* openGroup = nullptr;
    QVector<QWidget*> groupBoxes;
    for (const DialogControl& control : DialogTemplateData.Controls) {
        QWidget* widget = MakeControl(control, images);
        const QRect place = MapDialogRect(control.X, control.Y, control.Width, control.Height);
        if (auto* frame = dynamic_cast<GroupFrame*>(widget)) {
            // A group box's widget is taller than its template rectangle, so it works out its own
            // geometry from the frame.
            frame->SetFrameRect(place);
        } else {
            widget->setGeometry(place);
        }
        QButtonGroup* group = nullptr;
        if (control.Kind == ControlKind::RadioButton) {
            // A run of neighbouring radio buttons forms one group; GroupStart begins another
            // within the run, and any other kind of control ends it.
            if (openGroup == nullptr || (control.Style & GroupStart)) {
                openGroup = new QButtonGroup(this);
            }
            group = openGroup;
            group->addButton(static_cast<QAbstractButton*>(widget));
        } else {
            openGroup = nullptr;
        }
        if (control.Kind == ControlKind::GroupBox) groupBoxes.push_back(widget);
        if (control.Kind == ControlKind::SpinControl && !Controls.isEmpty()) {
            // Sits inside the right end of the field before it, which gives up that room.
            if (auto* buddy = qobject_cast<QLineEdit*>(Controls.back().Widget)) {
                QRect field = buddy->geometry();
                const int spinWidth = widget->width();
                // QRect::right() is the last pixel inside, hence the + 1. A field at 100, 60 wide,
                // with a spin control 12 wide puts the arrows at 148 and leaves the field 48 wide,
                // ending at 147.
                widget->setGeometry(field.right() + 1 - spinWidth, field.top(), spinWidth,
                                    field.height());
                field.setWidth(field.width() - spinWidth);
                buddy->setGeometry(field);
            }
        }
        // Comes after the geometry is set, as it only widens what the template gave.
        FitTextWidth(widget, control);
        Controls.push_back({&control, widget, group});
    }
    // Frames stay behind the controls they surround, whatever their template position.
    for (QWidget* box : groupBoxes) box->lower();
    TieCaptions();

    const QRect client = MapDialogRect(0, 0, DialogTemplateData.Width, DialogTemplateData.Height);
    // No layout manages these controls, so the dialog must not be resized.
    setFixedSize(client.size());
}

QWidget* TemplateDialog::MakeControl(const DialogControl& control,
                                     const DialogImageSource& images) {
    const QString text = TemplateText(control.Text);
    switch (control.Kind) {
        case ControlKind::GroupBox:
            return new GroupFrame(text, this);
        case ControlKind::Label: {
            auto* label = new QLabel(text, this);
            // Otherwise Qt would guess the format, and a text that looks like markup would be
            // rendered as such.
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(TextAlignment(control.Style));
            if (control.Style & SunkenBorder) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            return label;
        }
        case ControlKind::RadioButton:
            return new QRadioButton(text, this);
        case ControlKind::CheckBox:
            return new QCheckBox(text, this);
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton: {
            auto* button = new QPushButton(text, this);
            button->setAutoDefault(true);
            button->setDefault(control.Kind == ControlKind::DefaultPushButton);
            // Only these two ids are connected here; a button with another id does nothing until a
            // derived class connects it.
            if (control.Id == IdOk)
                connect(button, &QPushButton::clicked, this, [this] { OnOK(); });
            if (control.Id == IdCancel) {
                connect(button, &QPushButton::clicked, this, [this] { OnCancel(); });
            }
            return button;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(text, this);
            // The vertical part is dropped because TextAlignment gives AlignTop by default, which
            // would push the text of a single-line field to its upper edge.
            edit->setAlignment(TextAlignment(control.Style) & Qt::AlignHorizontal_Mask);
            return edit;
        }
        case ControlKind::SpinControl: {
            QLineEdit* buddy =
                Controls.isEmpty() ? nullptr : qobject_cast<QLineEdit*>(Controls.back().Widget);
            return new UpDownControl(buddy, this);
        }
        case ControlKind::Icon: {
            auto* label = new QLabel(this);
            // Without an image source the label stays empty at its template size.
            if (images) {
                const QPixmap picture = QPixmap::fromImage(images(control.IconId));
                label->setPixmap(picture);
                // An icon keeps its own size, whatever the template reserves.
                label->setFixedSize(picture.size());
            }
            return label;
        }
    }
    // A kind not handled above still yields a widget, so Build never meets null and ControlAt
    // keeps the template's indexes.
    return new QWidget(this);
}

void TemplateDialog::FitTextWidth(QWidget* widget, const DialogControl& control) {
    // The replacement font runs wider than the one the layout was drawn for; a caption
    // grows rather than lose its last characters.
    const bool fits = control.Kind == ControlKind::RadioButton ||
                      control.Kind == ControlKind::CheckBox ||
                      (control.Kind == ControlKind::Label && !(control.Style & SunkenBorder) &&
                       !(control.Style & (AlignRight | AlignCentre)));
    // Widening moves only the right edge, which would shift a right-aligned or centred text, so
    // those labels are left alone, as are sunken ones.
    if (!fits) return;
    const int needed = widget->sizeHint().width();
    if (needed > widget->width()) widget->resize(needed, widget->height());
}

const TemplateDialog::BuiltControl* TemplateDialog::Find(int id) const {
    // NoControlId marks controls that cannot be looked up. For other ids the first match in
    // template order wins.
    if (id == NoControlId) return nullptr;
    for (const BuiltControl& control : Controls) {
        if (control.Source->Id == id) return &control;
    }
    return nullptr;
}

QButtonGroup* TemplateDialog::GroupOf(int firstId) const {
    const BuiltControl* control = Find(firstId);
    return control ? control->Group : nullptr;
}

// ---- GroupFrame

GroupFrame::GroupFrame(const QString& caption, QWidget* parent)
    : QWidget(parent), CaptionText(caption) {
    setFocusPolicy(Qt::NoFocus);
    // The frame spans the area of the controls it surrounds and must not take their clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int GroupFrame::CaptionHeight() const { return fontMetrics().height(); }

// Keeps the requested frame and extends the widget upwards. With a caption height of 15, a frame
// at 20 and 50 high gives a widget at 13 and 57 high.
void GroupFrame::SetFrameRect(const QRect& frame) {
    Frame = frame;
    const int above = CaptionHeight() / 2;
    setGeometry(frame.adjusted(0, -above, 0, 0));
}

QRect GroupFrame::CaptionRect() const {
    // The caption starts a little way in from the frame's left edge.
    const int height = CaptionHeight();
    const int indent = height * 2 / 3;
    return {indent, 0, fontMetrics().horizontalAdvance(CaptionText), height};
}

void GroupFrame::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Another font moves the top line, which must stay at the middle of the caption.
    if (event->type() == QEvent::FontChange && Frame.isValid()) SetFrameRect(Frame);
}

void GroupFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect caption = CaptionRect();
    const QRect frame(0, CaptionHeight() / 2, width(), Frame.height());
    // Cuts the caption's rectangle out of the clip, so the top line breaks there without the
    // background being painted over.
    if (!CaptionText.isEmpty()) painter.setClipRegion(QRegion(rect()).subtracted(caption));
    // An etched line: a shadow line with a lit line one pixel below and right of it.
    painter.setPen(palette().color(QPalette::Dark));
    // A one-pixel pen covers one pixel more than the rectangle's width and height. In a frame 100
    // wide the dark line spans columns 0 to 98 and the light one 1 to 99, so both stay inside.
    painter.drawRect(frame.adjusted(0, 0, -2, -2));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, -1, -1));
    // The caption lies in the area just clipped away and would not appear otherwise.
    painter.setClipping(false);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, CaptionText);
}

// ---- UpDownControl

UpDownControl::UpDownControl(QLineEdit* buddy, QWidget* parent)
    : QWidget(parent),
      Buddy(buddy),
      UpButton(new QToolButton(this)),
      DownButton(new QToolButton(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* button : {UpButton, DownButton}) {
        // Clicking an arrow leaves the focus where it was, and holding it down keeps stepping.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        // Ignoring the size hints lets the two buttons share the height of the field equally, even
        // when it is too low for their usual size.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        layout->addWidget(button);
    }
    UpButton->setArrowType(Qt::UpArrow);
    DownButton->setArrowType(Qt::DownArrow);
    connect(UpButton, &QToolButton::clicked, this, [this] { Step(1); });
    connect(DownButton, &QToolButton::clicked, this, [this] { Step(-1); });
    // The filter sees the field's keys before the field does. Without a field the control is
    // inert, as Step returns at once.
    if (Buddy) Buddy->installEventFilter(this);
}

// The minimum must not exceed the maximum, as std::clamp requires, and neither should be negative,
// since Step reads back digits only. The number already in the field is not adjusted until the
// next step.
void UpDownControl::SetRange(int minimum, int maximum) {
    Minimum = minimum;
    Maximum = maximum;
}

void UpDownControl::Step(int delta) {
    if (Buddy == nullptr) return;
    // A field that holds no number steps from the lower bound.
    const std::optional<unsigned> current = ParseUnsigned(Buddy->text());
    // The wider type holds any unsigned value plus or minus one. With the range 0 to 100, 250
    // stepped either way becomes 100, and an empty field becomes 1 going up and stays at the
    // bound, 0, going down.
    long long value = current ? static_cast<long long>(*current) : Minimum;
    value = std::clamp<long long>(value + delta, Minimum, Maximum);
    Buddy->setText(QString::number(value));
}

bool UpDownControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Buddy && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            // Returning true consumes the key, so neither the field nor the dialog acts on it as
            // well; other events pass on.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace morva
