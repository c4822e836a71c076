#include "game/aiming.h"

namespace game {

void Aiming::aim(std::int16_t index)
{
    for (auto& button : m_form.Command1)
        button.set_back_color(m_holders.normal_colour.back_color());
    m_form.Image1[0].set_top(m_form.Command1[index].top());
    m_form.Command1[index].set_back_color(m_holders.highlight_colour.back_color());
}

}
