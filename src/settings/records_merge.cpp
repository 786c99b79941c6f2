// records_merge.cpp: a run's changes to the records, found and applied to the file's.
#include "settings/records_merge.h"

#include <algorithm>

#include "settings/settings_keys.h"

namespace morva {
namespace {

// Entries are judged by Human alone, since 0 there marks an empty one; the play settings have no
// say.
bool RecordsAreEmpty(const GameSettings& settings) {
    if (settings.Versus != 0 || settings.Win != 0 || settings.Lose != 0 || settings.Even != 0) {
        return false;
    }
    for (const auto& table : settings.Score) {
        for (const HighScoreEntry& entry : table) {
            if (entry.Human != 0) return false;
        }
    }
    return true;
}

// The entries of now's table that saved's has not, counted with their repeats.
void AddFiledEntries(std::vector<FiledScore>& filed, int table,
                     const HighScoreEntry (&saved)[ScoreTableSize],
                     const HighScoreEntry (&now)[ScoreTableSize]) {
    // Saved counts still waiting for a match. With 90, 80 saved and 90, 90, 80 now, the first 90
    // and the 80 find partners and the second 90 is filed.
    std::vector<int32_t> unmatched;
    for (const HighScoreEntry& entry : saved) {
        if (entry.Human != 0) unmatched.push_back(entry.Human);
    }
    for (const HighScoreEntry& entry : now) {
        if (entry.Human == 0) continue;
        const auto same = std::find(unmatched.begin(), unmatched.end(), entry.Human);
        if (same != unmatched.end()) {
            // A saved entry accounts for one entry only; left in, it would hide a second game with
            // the same count.
            unmatched.erase(same);
        } else {
            filed.push_back({table, entry.Human});
        }
    }
}

}  // namespace

RecordsChange RecordsChangeBetween(const GameSettings& saved, const GameSettings& now) {
    RecordsChange change;
    const bool cleared = RecordsAreEmpty(now) && !RecordsAreEmpty(saved);
    const GameSettings none;
    // After a clear the differences are taken from zero: 5 saved wins give 0, not -5, which
    // MergedSettings would add to counters it has already zeroed.
    const GameSettings& from = cleared ? none : saved;
    change.Cleared = cleared;
    change.Versus = now.Versus - from.Versus;
    change.Win = now.Win - from.Win;
    change.Lose = now.Lose - from.Lose;
    change.Even = now.Even - from.Even;
    for (int table = 0; table < ScoreTableCount; ++table) {
        AddFiledEntries(change.Filed, table, from.Score[table], now.Score[table]);
    }
    return change;
}

void AddRecordsChange(RecordsChange& earlier, const RecordsChange& later) {
    // Otherwise earlier.Cleared stays as it is, so games added after a clear still reach a file
    // that is emptied first.
    if (later.Cleared) {
        earlier = later;
        return;
    }
    earlier.Versus += later.Versus;
    earlier.Win += later.Win;
    earlier.Lose += later.Lose;
    earlier.Even += later.Even;
    earlier.Filed.insert(earlier.Filed.end(), later.Filed.begin(), later.Filed.end());
}

GameSettings MergedSettings(const GameSettings& file, const RecordsChange& change,
                            const GameSettings& playSettings) {
    GameSettings merged = file;
    // Clearing comes before the additions, or it would wipe the games counted since the clear.
    if (change.Cleared) ClearRecords(merged);
    for (const SettingsKey& key : RuleSettings()) merged.*key.Field = playSettings.*key.Field;
    merged.Versus += change.Versus;
    merged.Win += change.Win;
    merged.Lose += change.Lose;
    merged.Even += change.Even;
    // Filed by table number, because InsertHighScore would choose the table from the PanelSize
    // just copied, whatever board the game was played on.
    for (const FiledScore& score : change.Filed) FileHighScore(merged, score.Table, score.Human);
    return merged;
}

}  // namespace morva
