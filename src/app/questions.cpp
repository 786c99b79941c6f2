// questions.cpp: each question's words and buttons, in a message box of our own buttons.
#include "app/questions.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/resources.h"
#include "engine/game_text.h"

namespace morva {
namespace {

// Confirms a loss with the player in a modal box. Each question is a row of untranslated words;
// Ask picks the row by the enum's value and translates the words as it builds the box.
struct QuestionText {
    const char* Text;
    const char* GoOn;
    const char* Keep;
};

constexpr const char* KeepPlaying = MORVA_TEXT("Question", "ゲームを続ける");

// The rows stand in the order of Question: ClearRecords has the value 3 and so takes the fourth. A
// new enumerator needs its row at the same position.
constexpr QuestionText Texts[] = {
    {MORVA_TEXT("Question", "対局中のゲームを捨てて、新しいゲームを始めますか？"),
     MORVA_TEXT("Question", "新しいゲーム"), KeepPlaying},
    {MORVA_TEXT("Question", "対局中のゲームを捨てて、終了しますか？"),
     MORVA_TEXT("Question", "終了する"), KeepPlaying},
    {MORVA_TEXT("Question", "新しい設定で始めると、対局中のゲームは捨てられます。よろしいですか？"),
     MORVA_TEXT("Question", "新しい設定で始める"), KeepPlaying},
    {MORVA_TEXT("Question", "対戦成績とスコアの記録をすべて消しますか？"),
     MORVA_TEXT("Question", "消す"), MORVA_TEXT("Question", "消さない")},
};

QString Tr(const char* text) { return QCoreApplication::translate("Question", text); }

}  // namespace

bool Ask(QWidget* owner, Question question) {
    const QuestionText& words = Texts[static_cast<int>(question)];
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(LoadResourceString(IdsAppName)),
                    Tr(words.Text), QMessageBox::NoButton, owner);
    QPushButton* goOn = box.addButton(Tr(words.GoOn), QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(Tr(words.Keep), QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    // Comparing with goOn alone makes every other way out of the box count as keeping.
    return box.clickedButton() == goOn;
}

}  // namespace morva
