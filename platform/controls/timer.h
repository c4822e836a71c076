#pragma once

#include "platform/controls/control.h"
#include "platform/controls/form_context.h"

#include <functional>
#include <optional>

namespace platform {

// Raises Timer every Interval milliseconds of the form's clock while its Interval is above 0.
// Ticks fall on absolute deadlines, so they do not drift; ticks missed while the program could
// not run are merged into one.
class Timer final : public Control {
public:
    struct Design {
        int interval_ms = 0;
    };

    Timer(ControlId id, Design design)
        : Control(std::move(id))
        , m_interval_ms(design.interval_ms)
    {
    }

    int interval() const { return m_interval_ms; }

    // 0 stops the timer. A new positive interval starts the countdown afresh from now; writing
    // the interval already in force changes nothing.
    void set_interval(int interval_ms);

    // The form's clock starts the design interval's countdown when the form is created.
    void attach(FormContext& context) override;

    // When the next tick is due, if the timer runs.
    std::optional<TimePoint> next_due() const { return m_next_due; }
    // Runs one tick due at or before now: the deadline moves past now first, then Timer is raised.
    void fire(TimePoint now);
    // Raises Timer once, now, leaving the deadlines as they are (for the scripted driver).
    void raise_now() const { raise(on_timer); }

    std::function<void()> on_timer;

private:
    void start_countdown();

    int m_interval_ms;
    std::optional<TimePoint> m_next_due;
};

}
