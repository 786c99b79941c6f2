// played_record.h: the record of one game the arena plays, for the history's tests to
// append under dates of their own.
#pragma once

#include <gtest/gtest.h>

#include "arena/arena.h"
#include "history/record_text.h"

namespace morva::test {

inline GameRecord PlayedRecord(int level = 0) {
    ArenaOptions options;
    options.Record = "unused";
    options.Settings.ComputerLevel = level;
    ArenaObserver nobody;
    Arena arena(options, nobody);
    EXPECT_TRUE(arena.PlayGame()) << arena.Error();
    return *ParseRecord(arena.LastGame().Record).Record;
}

}  // namespace morva::test
