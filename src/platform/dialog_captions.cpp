// dialog_captions.cpp: what assistive technologies read of a template dialog — each row's
// caption tied to the controls it stands before, the group boxes as named groups, the
// spin buttons and the icons named.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <cstdlib>
#include <mutex>

#include "platform/dialog_builder.h"

namespace morva {
namespace {

QString Spoken(const QString& caption) {
    QString text = caption;
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

// A control a caption can stand before: a button, a field, or a label that shows a value.
bool IsCaptioned(const DialogControl& control) {
    return control.Kind == ControlKind::RadioButton || control.Kind == ControlKind::CheckBox ||
           control.Kind == ControlKind::Edit ||
           (control.Kind == ControlKind::Label && (control.Style & SunkenBorder));
}

bool IsCaption(const DialogControl& control) {
    return control.Kind == ControlKind::Label && !(control.Style & SunkenBorder) &&
           control.Text != nullptr && *control.Text != '\0';
}

// The caption stands left of the control on its row: their middles are within half the
// caption's height.
bool OnTheRowOf(const DialogControl& caption, const DialogControl& control) {
    const int middle = 2 * caption.Y + caption.Height;
    const int other = 2 * control.Y + control.Height;
    return control.X > caption.X && std::abs(middle - other) <= caption.Height;
}

QAccessibleInterface* GroupFrameFactory(const QString&, QObject* object) {
    if (auto* frame = dynamic_cast<GroupFrame*>(object)) {
        return new QAccessibleWidget(frame, QAccessible::Grouping, Spoken(frame->Caption()));
    }
    return nullptr;
}

}  // namespace

void TemplateDialog::TieCaptions() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(GroupFrameFactory); });
    for (const BuiltControl& control : Controls) {
        if (auto* frame = dynamic_cast<GroupFrame*>(control.Widget)) {
            frame->setAccessibleName(Spoken(frame->Caption()));
        } else if (control.Source->Kind == ControlKind::Icon) {
            control.Widget->setAccessibleName(windowTitle());
        }
    }
    // Each control's caption is the nearest on its row to its left.
    for (const BuiltControl& control : Controls) {
        if (!IsCaptioned(*control.Source)) continue;
        const BuiltControl* nearest = nullptr;
        for (const BuiltControl& caption : Controls) {
            if (!IsCaption(*caption.Source) || !OnTheRowOf(*caption.Source, *control.Source))
                continue;
            if (nearest == nullptr || caption.Source->X > nearest->Source->X) nearest = &caption;
        }
        auto* label = nearest ? qobject_cast<QLabel*>(nearest->Widget) : nullptr;
        if (label == nullptr) continue;
        if (label->buddy() == nullptr) label->setBuddy(control.Widget);
        const QString words = Spoken(label->text());
        // A field has no words of its own; a button or a value keeps its own and is told
        // its row's.
        if (control.Source->Kind == ControlKind::Edit) {
            control.Widget->setAccessibleName(words);
        } else {
            control.Widget->setAccessibleDescription(words);
        }
    }
    // A spin control belongs to the field before it.
    for (qsizetype i = 1; i < Controls.size(); ++i) {
        auto* spin = dynamic_cast<UpDownControl*>(Controls[i].Widget);
        if (spin == nullptr) continue;
        auto* field = qobject_cast<QLineEdit*>(Controls[i - 1].Widget);
        spin->setAccessibleName(field ? field->accessibleName() : QString());
        for (QToolButton* button : spin->findChildren<QToolButton*>()) {
            button->setAccessibleName(button->arrowType() == Qt::UpArrow
                                          ? QCoreApplication::translate("UpDownControl", "増やす")
                                          : QCoreApplication::translate("UpDownControl", "減らす"));
        }
    }
}

}  // namespace morva
