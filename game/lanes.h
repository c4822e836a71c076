#pragma once

#include "game/roles.h"
#include "platform/sound/speaker.h"

#include <array>
#include <cstdint>

namespace game {

// Where a digit label stands on its balloon: this far right of the balloon's Left, and below its
// Top by one distance when the form loads and by another on every tick of the rise.
constexpr platform::Twips kDigitRightOfBalloon = 200;
constexpr platform::Twips kDigitBelowBalloonTopAtLoad = 70;
constexpr platform::Twips kDigitBelowRisingBalloonTop = 100;

// One of the three lanes that the leftward arrow crosses: its controls, and its constants.
struct Lane : LaneRoles {
    // The digit a spawn draws from the tick counter x: (x Mod digit_modulus) + first_digit.
    std::int32_t digit_modulus;
    std::int32_t first_digit;
    // How far the balloon rises on each tick of the rise.
    platform::Twips rise_step;
    // The arrow's Left values, ends included, at which it stands in the lane's column.
    platform::Twips column_start;
    platform::Twips column_end;
    platform::Tone tone;
};

// The three lanes, and the orders in which the procedures visit them.
class Lanes {
public:
    explicit Lanes(const Roles& roles);

    Lane& right() { return m_right; }
    Lane& middle() { return m_middle; }
    Lane& left() { return m_left; }

    // The order in which the leftward arrow meets them: right, middle, left.
    std::array<Lane*, 3> in_arrow_order() { return { &m_right, &m_middle, &m_left }; }
    // The order of the rise and of the falling pieces: right, left, middle.
    std::array<Lane*, 3> in_piece_order() { return { &m_right, &m_left, &m_middle }; }

private:
    Lane m_right;
    Lane m_middle;
    Lane m_left;
};

}
