#include "game/lanes.h"

namespace game {

// clang-format off
Lanes::Lanes(const Roles& roles)
    //         controls           mod first rise column      tone
    : m_right  { roles.right_lane,  4,  0,    220, 7000, 7250, { 600, 500 } }
    , m_middle { roles.middle_lane, 3,  7,    150, 6000, 6250, { 1000, 500 } }
    , m_left   { roles.left_lane,   3,  4,    80,  5000, 5250, { 700, 200 } }
{
}
// clang-format on

}
