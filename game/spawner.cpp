/*
 * Dresses a lane's new balloon, digit and later falling piece from the templates of a digit drawn
 * from the tick counter.
 */
#include "game/spawner.h"

#include "platform/base/number_rules.h"

namespace game {

namespace {
// The piece template of digit a is piece 2a + 4.
constexpr std::int32_t kPieceTemplateStride = 2;
constexpr std::int32_t kFirstPieceTemplate = 4;
}

void Spawner::spawn(Lane& lane)
{
    std::int32_t const tick_count = caption_as_int32(m_holders.tick_counter);
    // Tick count 10 in the right lane: 10 mod 4 + 0 = 2, so templates 2 and piece 2 × 2 + 4 = 8.
    std::int16_t const digit
        = platform::to_int16(platform::add(platform::mod(tick_count, lane.digit_modulus), lane.first_digit));

    platform::Image const& balloon_template = m_roles.balloons[digit];
    platform::Label const& digit_template = m_roles.balloon_digits[digit];
    lane.balloon.set_picture(balloon_template.picture());
    lane.digit.set_caption(digit_template.caption());
    lane.digit.set_fore_color(digit_template.fore_color());
    lane.balloon.set_visible(true);
    lane.digit.set_visible(true);
    std::int16_t const piece = platform::to_int16(platform::add(kPieceTemplateStride * digit, kFirstPieceTemplate));
    // Set now, so a pop only has to place and show the piece.
    lane.falling_piece.set_picture(m_roles.pieces[piece].picture());
}

}
