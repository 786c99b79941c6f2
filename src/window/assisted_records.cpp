// assisted_records.cpp: the counters of RecordVerdict without its high score.
#include "window/assisted_records.h"

namespace morva {

void RecordAssistedVerdict(GameSettings& settings, const Verdict& verdict) {
    // Counted on a copy by RecordVerdict itself, so that the two never count differently;
    // only the counters come back.
    GameSettings counted = settings;
    RecordVerdict(counted, verdict);
    settings.Versus = counted.Versus;
    settings.Win = counted.Win;
    settings.Lose = counted.Lose;
    settings.Even = counted.Even;
}

}  // namespace morva
