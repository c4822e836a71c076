#pragma once

#include "platform/base/units.h"

namespace platform {

// The time that timers count in: real time in the game, virtual time in tests and the driver.
class Clock {
public:
    virtual ~Clock() = default;
    virtual TimePoint now() const = 0;
};

}
