/*
 * Flies the arrow through captions: each tick rewrites the step phase, whose Change runs step,
 * which moves or parks the arrow.
 */
#include "game/arrow_flight.h"

#include "platform/base/number_rules.h"

namespace game {

void ArrowFlight::shoot()
{
    m_roles.flight_timer.set_interval(kFlyingInterval);
}

void ArrowFlight::tick()
{
    // The phase write runs the step at once, before the accumulator moves on.
    advance(m_holders.step_phase, kPhaseCount, kFirstPhase);
    advance(m_holders.accumulator, kAccumulatorModulus, kAccumulatorIncrement);
}

void ArrowFlight::step()
{
    platform::Image& arrow = m_roles.arrow;
    arrow.set_picture(m_roles.arrow_source.picture());
    if (arrow.left() > kTurnBackLine) {
        arrow.set_left(arrow.left() - kStep);
    } else {
        // Zero halts the ticks until the next shoot sets the interval again.
        m_roles.flight_timer.set_interval(kAtRest);
        arrow.set_left(kRestLeft);
    }
}

void ArrowFlight::advance(platform::Label& holder, std::int32_t modulus, std::int32_t increment)
{
    std::int32_t const value = caption_as_rounded_int32(holder);
    // The step phase runs 1, 2, 3, 4, 5, 1, so each write changes the caption; an accumulator of
    // 98698 becomes 98698 + 1103 = 99801.
    write_caption(holder, platform::add(platform::mod(value, modulus), increment));
}

}
