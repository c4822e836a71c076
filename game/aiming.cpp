/*
 * Lines the arrow up with one aiming button and highlights it, after every button is reset to the
 * normal colour.
 */
#include "game/aiming.h"

namespace game {

void Aiming::aim(std::int16_t index)
{
    for (auto& button : m_roles.aiming_buttons)
        button.set_back_color(m_holders.normal_colour.back_color());
    m_roles.arrow.set_top(m_roles.aiming_buttons[index].top());
    m_roles.aiming_buttons[index].set_back_color(m_holders.highlight_colour.back_color());
}

}
