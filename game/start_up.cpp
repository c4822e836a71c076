/*
 * Lines each digit label up with its balloon at load and fills all three lanes through their spawn
 * buttons.
 */
#include "game/start_up.h"

#include "game/lanes.h"

namespace game {

void StartUp::load()
{
    for (int i = 0; i < m_roles.balloons.size(); ++i) {
        m_roles.balloon_digits[i].set_top(m_roles.balloons[i].top() + kDigitBelowBalloonTopAtLoad);
        m_roles.balloon_digits[i].set_left(m_roles.balloons[i].left() + kDigitRightOfBalloon);
    }
    // Each Value write runs that lane's spawn.
    m_roles.right_lane.spawn_button.set_value(true);
    m_roles.middle_lane.spawn_button.set_value(true);
    m_roles.left_lane.spawn_button.set_value(true);
}

}
