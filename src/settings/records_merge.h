// records_merge.h: the records of several runs kept in one MORVA.INI. Each run saves only
// what it changed since its last save — the games it counted, the high scores it filed, or
// a clear — onto the file as it is at that moment, so no run's games undo another's.
#pragma once

#include <cstdint>
#include <vector>

#include "settings/game_settings.h"

namespace morva {

// A high score that a run filed: the table's number and the human's final count.
struct FiledScore {
    int Table = 0;
    int32_t Human = 0;

    bool operator==(const FiledScore&) const = default;
};

// What a run changed in the records since they were last saved.
struct RecordsChange {
    bool Cleared = false;  // the player cleared the records: the file's go too
    int32_t Versus = 0;
    int32_t Win = 0;
    int32_t Lose = 0;
    int32_t Even = 0;
    std::vector<FiledScore> Filed;

    bool operator==(const RecordsChange&) const = default;
};

// The change from saved to now, both a run's own records. A clear is seen as records that
// are now empty and were not; the counters only grow otherwise, and a table gains only the
// entries filed since (an entry pushed out of the ten best leaves it, and stays unfiled).
RecordsChange RecordsChangeBetween(const GameSettings& saved, const GameSettings& now);

// later added to earlier, as one change; a clear in later drops what came before it.
void AddRecordsChange(RecordsChange& earlier, const RecordsChange& later);

// The settings file's next contents: the nine play settings of the run that saves (the
// last writer's), and the file's records with the change applied, each filed score filed
// into the table as the file has it, by the table's own rules.
GameSettings MergedSettings(const GameSettings& file, const RecordsChange& change,
                            const GameSettings& playSettings);

}  // namespace morva
