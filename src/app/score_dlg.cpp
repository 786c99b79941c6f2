// score_dlg.cpp: the score dialog's fields from the records.
#include "app/score_dlg.h"

#include "app/resources.h"

namespace morva {

// Turns the records into text for the score dialog: Fill writes Fields, and DoDataExchange passes
// them to the controls, so Fill has to come before the exchange that shows them.
CScoreDlg::CScoreDlg(QWidget* owner) : TemplateDialog(*FindDialogTemplate(IddScore), owner) {}

void CScoreDlg::Fill(const GameSettings& settings) {
    const int counters[] = {settings.Versus, settings.Win, settings.Lose, settings.Even};
    for (int i = 0; i < 4; ++i) Fields[FirstCounterField + i] = QString::number(counters[i]);
    for (int t = 0; t < ScoreTableCount; ++t) {
        for (int e = 0; e < ScoreTableSize; ++e) {
            const HighScoreEntry& entry = settings.Score[t][e];
            QString& field = Fields[ScoreTableSize * t + e];
            // A score of 0 to 0 marks an unused entry.
            if (entry.Human != 0 || entry.Computer != 0) {
                field = QStringLiteral("%1 / %2").arg(entry.Human).arg(entry.Computer);
            } else {
                field.clear();
            }
        }
    }
}

void CScoreDlg::DoDataExchange(DataExchange& dx) {
    // Field 30, the first counter, meets 1023 + 30 = 1053, which is IdcVersus.
    for (int k = 0; k < FieldCount; ++k) dx.Text(IdcScoreEntry + k, Fields[k]);
}

}  // namespace morva
