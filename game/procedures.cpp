/*
 * Builds every game part over one set of roles, holders and lanes, then wires each control's event
 * to the part that handles it.
 */
#include "game/procedures.h"

namespace game {

// Members start in declaration order, so roles and holders exist before the lanes and parts that
// take them.
Procedures::Procedures(form::Frmdelvano& form, platform::Speaker& speaker)
    : m_form(form)
    , m_speaker(speaker)
    , m_roles(form)
    , m_holders(form)
    , m_lanes(m_roles)
    , m_start_up(form, m_roles)
    , m_spawner(m_roles, m_holders)
    , m_aiming(m_roles, m_holders)
    , m_arrow_flight(m_roles, m_holders)
    , m_balloon_rise(m_holders, m_lanes)
    , m_hit_test(m_roles, m_lanes, m_speaker)
    , m_falling_pieces(m_lanes)
    , m_questions(m_roles, m_holders)
{
    // Binding last means every lambda finds its part already built.
    bind();
}

void Procedures::bind()
{
    m_form.on_load = [this] { m_start_up.load(); };
    m_roles.exit_button.on_click = [this] { m_start_up.exit_clicked(); };
    m_roles.back_button.on_click = [this] { m_start_up.back_clicked(); };
    // The tick counter's Change gets a handler that does nothing, so its writes twice a tick run
    // no procedure.
    m_holders.tick_counter.on_change = [] {};

    for (Lane* lane : m_lanes.in_arrow_order()) {
        // The lane pointer stays valid because Lanes lives inside this non-copyable object.
        lane->spawn_button.on_click = [this, lane] { m_spawner.spawn(*lane); };
        lane->check_button.on_click = [this, lane] { m_questions.check_answer(*lane); };
    }
    m_roles.new_question_button.on_click = [this] { m_questions.new_question(); };

    for (auto& button : m_roles.aiming_buttons) {
        std::int16_t const index = *button.id().index;
        button.on_got_focus = [this, index] { m_aiming.aim(index); };
        button.on_click = [this] { m_arrow_flight.shoot(); };
    }
    m_roles.flight_timer.on_timer = [this] { m_arrow_flight.tick(); };
    m_holders.step_phase.on_change = [this] { m_arrow_flight.step(); };
    m_roles.rise_timer.on_timer = [this] { m_balloon_rise.tick(); };
    m_roles.hit_timer.on_timer = [this] { m_hit_test.run(); };
    m_roles.fall_timer.on_timer = [this] { m_falling_pieces.tick(); };
}

}
