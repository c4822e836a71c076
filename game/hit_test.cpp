/*
 * Checks the arrow against each lane's column and hit band, turning a hit lane's balloon into a
 * falling piece and raising that lane's answer check.
 */
#include "game/hit_test.h"

#include "game/balloon_rise.h"

#include <cstddef>
#include <tuple>

namespace game {

void HitTest::run()
{
    auto const lanes = m_lanes.in_arrow_order();
    // The bands hold for the whole run, though a pop parks its balloon.
    std::array<Band, std::tuple_size_v<decltype(lanes)>> bands;
    for (std::size_t i = 0; i < lanes.size(); ++i)
        bands[i] = band_of(*lanes[i]);

    for (std::size_t i = 0; i < lanes.size(); ++i) {
        if (arrow_in_column(*lanes[i]) && arrow_in_band(bands[i]))
            pop(*lanes[i]);
    }
}

HitTest::Band HitTest::band_of(const Lane& lane)
{
    // A balloon Top of 3000 gives rows 2900 to 3700.
    return { lane.balloon.top() - kBandAboveBalloon, lane.balloon.top() + kBandBelowBalloon };
}

bool HitTest::arrow_in_column(const Lane& lane) const
{
    platform::Twips const tip = m_roles.arrow.left();
    // The arrow's Left falls from 12250 by 250, so it lands on both ends of each column, e.g. 7000
    // and 7250.
    return tip <= lane.column_end && tip >= lane.column_start;
}

bool HitTest::arrow_in_band(const Band& band) const
{
    platform::Twips const row = m_roles.arrow.top();
    return row >= band.top && row <= band.bottom;
}

void HitTest::pop(Lane& lane)
{
    m_speaker.beep(lane.tone);
    lane.balloon.set_visible(false);
    lane.digit.set_visible(false); // keeps its caption for the answer check
    // The piece starts where the balloon stood, so it is placed before the balloon is moved back.
    lane.falling_piece.set_left(lane.balloon.left());
    lane.falling_piece.set_top(lane.balloon.top());
    lane.falling_piece.set_visible(true);
    lane.balloon.set_top(BalloonRise::kStartLine); // parked until the piece has fallen
    lane.check_button.set_value(true);
}

}
