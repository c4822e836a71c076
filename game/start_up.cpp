#include "game/start_up.h"

#include "game/lanes.h"

namespace game {

void StartUp::load()
{
    for (int i = 0; i < m_form.Image3.size(); ++i) {
        m_form.Label6[i].set_top(m_form.Image3[i].top() + kDigitBelowBalloonTopAtLoad);
        m_form.Label6[i].set_left(m_form.Image3[i].left() + kDigitRightOfBalloon);
    }
    m_form.Command2.set_value(true);
    m_form.Command5.set_value(true);
    m_form.Command4.set_value(true);
}

}
