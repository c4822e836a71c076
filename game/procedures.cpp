#include "game/procedures.h"

namespace game {

Procedures::Procedures(form::Frmdelvano& form, platform::Speaker& speaker)
    : m_form(form)
    , m_speaker(speaker)
    , m_holders(form)
    , m_lanes(form)
    , m_start_up(form)
    , m_spawner(form, m_holders)
    , m_aiming(form, m_holders)
{
    bind();
}

void Procedures::bind()
{
    m_form.on_load = [this] { m_start_up.load(); };
    m_form.Command10.on_click = [this] { m_start_up.exit_clicked(); };
    m_form.Command3.on_click = [this] { m_start_up.back_clicked(); };
    m_form.Label7.on_change = [] {};

    for (Lane* lane : m_lanes.in_arrow_order())
        lane->spawn_button.on_click = [this, lane] { m_spawner.spawn(*lane); };

    for (auto& button : m_form.Command1) {
        std::int16_t const index = *button.id().index;
        button.on_got_focus = [this, index] { m_aiming.aim(index); };
    }
}

}
