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
    , m_arrow_flight(form, m_holders)
    , m_balloon_rise(m_holders, m_lanes)
    , m_hit_test(form, m_lanes, m_speaker)
    , m_falling_pieces(m_lanes)
    , m_questions(form, m_holders)
{
    bind();
}

void Procedures::bind()
{
    m_form.on_load = [this] { m_start_up.load(); };
    m_form.Command10.on_click = [this] { m_start_up.exit_clicked(); };
    m_form.Command3.on_click = [this] { m_start_up.back_clicked(); };
    m_form.Label7.on_change = [] {};

    for (Lane* lane : m_lanes.in_arrow_order()) {
        lane->spawn_button.on_click = [this, lane] { m_spawner.spawn(*lane); };
        lane->check_button.on_click = [this, lane] { m_questions.check_answer(*lane); };
    }
    m_form.Command9.on_click = [this] { m_questions.new_question(); };

    for (auto& button : m_form.Command1) {
        std::int16_t const index = *button.id().index;
        button.on_got_focus = [this, index] { m_aiming.aim(index); };
        button.on_click = [this] { m_arrow_flight.shoot(); };
    }
    m_form.Timer1.on_timer = [this] { m_arrow_flight.tick(); };
    m_form.Label1.on_change = [this] { m_arrow_flight.step(); };
    m_form.Timer2.on_timer = [this] { m_balloon_rise.tick(); };
    m_form.Timer3.on_timer = [this] { m_hit_test.run(); };
    m_form.Timer4.on_timer = [this] { m_falling_pieces.tick(); };
}

}
