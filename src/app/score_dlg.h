// score_dlg.h: CScoreDlg, which shows the win/loss counters and the three high-score
// tables; "クリアする" closes it with IdOk, "閉じる" with IdCancel.
#pragma once

#include <QString>

#include "platform/dialog_builder.h"
#include "settings/game_settings.h"

namespace morva {

class CScoreDlg : public TemplateDialog {
public:
    static constexpr int FieldCount = 34;
    static constexpr int FirstCounterField = 30;

    explicit CScoreDlg(QWidget* owner = nullptr);

    // Counters as "%d"; each entry that holds a game as "%d / %d", the others empty.
    void Fill(const GameSettings& settings);

    // Field k is shown in control IdcScoreEntry + k: the 30 entries, then Versus, Win,
    // Lose and Even.
    QString Fields[FieldCount];

protected:
    void DoDataExchange(DataExchange& dx) override;
};

}  // namespace morva
