#pragma once

#include "platform/base/clock.h"

#include <chrono>

namespace platform {

// The real time, from the clock's making: the game's.
class SteadyClock final : public Clock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now() - m_start; }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

}
