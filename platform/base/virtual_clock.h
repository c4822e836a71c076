#pragma once

#include "platform/base/clock.h"

namespace platform {

// A time that moves only when it is set: the tests' and the scripted driver's.
class VirtualClock final : public Clock {
public:
    TimePoint now() const override { return m_now; }
    void set(TimePoint now) { m_now = now; }

private:
    TimePoint m_now {};
};

}
