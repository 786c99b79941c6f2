// random.cpp: the system clock in whole seconds.
#include "engine/random.h"

#include <ctime>

namespace morva {

int64_t SystemClock::NowSeconds() const { return static_cast<int64_t>(std::time(nullptr)); }

}  // namespace morva
