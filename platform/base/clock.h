#pragma once

#include "platform/base/units.h"

#include <chrono>
#include <string_view>

namespace platform {

struct FontSpec;

// The time that timers count in: real time in the game, virtual time in tests and the driver.
class Clock {
public:
    virtual ~Clock() = default;
    virtual TimePoint now() const = 0;
};

class SteadyClock final : public Clock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now() - m_start; }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

class VirtualClock final : public Clock {
public:
    TimePoint now() const override { return m_now; }
    void set(TimePoint now) { m_now = now; }

private:
    TimePoint m_now {};
};

// Measures a text in a font, for labels that take the size of their caption.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual PixelSize measure(const FontSpec& font, std::string_view text) = 0;
};

}
