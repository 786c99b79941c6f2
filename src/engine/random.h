// random.h: the program's one pseudo-random generator and the clock that seeds it.
// The sequence is fixed so that every run, compiler and tool reproduce the same games.
#pragma once

#include <cstdint>

namespace morva {

class Random {
public:
    // Sets the state; the game seeds only from the clock when a new next-dice panel is drawn.
    void Seed(uint32_t seed) { State = seed; }

    // A draw in 0..32767.
    int Next() {
        State = State * 214013u + 2531011u;
        return static_cast<int>((State >> 16) & 0x7FFFu);
    }

    uint32_t CurrentState() const { return State; }

private:
    uint32_t State = 1;
};

// Calendar time in whole seconds; an interface so that tests and the arena set the time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t NowSeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    int64_t NowSeconds() const override;
};

// A clock that reads whatever it was set to: the arena sets it before each game, tests
// and screenshots hold it still.
class FixedClock final : public Clock {
public:
    explicit FixedClock(int64_t seconds = 0) : Seconds(seconds) {}
    int64_t NowSeconds() const override { return Seconds; }

    int64_t Seconds;
};

}  // namespace morva
