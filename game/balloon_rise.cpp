/*
 * Runs each rise tick in two passes over the lanes, moving or respawning balloons first and
 * placing digits after, with the tick counter counted before and after.
 */
#include "game/balloon_rise.h"

#include "platform/base/number_rules.h"

namespace game {

static_assert(static_cast<std::int64_t>(BalloonRise::kTickCounterSetBack) % 60 == 0);

void BalloonRise::tick()
{
    count_tick();
    for (Lane* lane : m_lanes.in_piece_order())
        lift_or_respawn(*lane);
    // After the first pass, so each digit follows its balloon's new Top, a respawned one's at the
    // start line too.
    for (Lane* lane : m_lanes.in_piece_order())
        put_digit_on_balloon(*lane);
    count_tick();
}

void BalloonRise::count_tick()
{
    double count = platform::add(caption_as_double(m_holders.tick_counter), 1.0);
    // Example: 2,000,000,000 + 1 is past the limit and becomes 21; both give 21 mod 60.
    if (count > kTickCounterLimit)
        count = platform::subtract(count, kTickCounterSetBack);
    write_caption(m_holders.tick_counter, count);
}

void BalloonRise::lift_or_respawn(Lane& lane)
{
    if (!lane.balloon.is_visible())
        return; // parked after a pop: its falling piece brings the next balloon
    if (lane.balloon.top() > kTopLine) {
        lane.balloon.set_top(lane.balloon.top() - lane.rise_step);
        return;
    }
    lane.balloon.set_visible(false);
    lane.digit.set_visible(false);
    lane.balloon.set_top(kStartLine);
    lane.spawn_button.set_value(true);
}

void BalloonRise::put_digit_on_balloon(Lane& lane)
{
    lane.digit.set_top(lane.balloon.top() + kDigitBelowRisingBalloonTop);
    lane.digit.set_left(lane.balloon.left() + kDigitRightOfBalloon);
}

}
