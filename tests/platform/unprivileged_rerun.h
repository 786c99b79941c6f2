// unprivileged_rerun.h: a test about permissions run again as the user nobody when the
// suite runs as root, for whom every directory is writable.
#pragma once

#include <gtest/gtest.h>

namespace morva::test {

bool RunningAsRoot();

// Runs the current test once more in a copy of this test program as nobody (uid and gid
// 65534, no supplementary groups), with a scratch folder of that user's as TMPDIR. Succeeds
// when that run ran the test and it passed; a failure carries the run's output.
::testing::AssertionResult PassesAsUnprivilegedUser();

}  // namespace morva::test
