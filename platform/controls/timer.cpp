#include "platform/controls/timer.h"

namespace platform {

void Timer::attach(FormContext& context)
{
    Control::attach(context);
    start_countdown();
}

void Timer::set_interval(int interval_ms)
{
    if (interval_ms == m_interval_ms)
        return;
    m_interval_ms = interval_ms;
    start_countdown();
}

void Timer::start_countdown()
{
    if (m_interval_ms > 0 && context())
        m_next_due = context()->now() + Milliseconds(m_interval_ms);
    else
        m_next_due.reset();
}

void Timer::fire(TimePoint now)
{
    if (!m_next_due || *m_next_due > now)
        return;
    TimePoint const period = Milliseconds(m_interval_ms);
    // The next deadline is the first one on the timer's grid after now: missed ticks merge.
    auto const missed = (now - *m_next_due) / period;
    m_next_due = *m_next_due + period * (missed + 1);
    raise(on_timer);
}

}
