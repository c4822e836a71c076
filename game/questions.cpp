/*
 * Turns a correct pop into a new question: the answer check clicks the hidden button, which
 * redraws the flower bed and shows one more bush.
 */
#include "game/questions.h"

#include "platform/base/number_rules.h"

namespace game {

void Questions::check_answer(const Lane& lane)
{
    // Both captions are digits copied from templates, so equal texts mean equal numbers.
    if (lane.digit.caption() == m_holders.answer.caption())
        m_roles.new_question_button.set_value(true);
}

void Questions::new_question()
{
    std::int16_t const kind = platform::to_int16(platform::mod(caption_as_int32(m_holders.tick_counter), kFlowerKinds));
    // An accumulator of 2210 gives 2210 mod 9 + 1 = 6 as the answer.
    write_caption(m_holders.answer,
        platform::add(platform::mod(caption_as_int32(m_holders.accumulator), kCountChoices), kFewestFlowers));

    platform::Picture const& flower = m_roles.flower_kinds[kind].picture();
    // Hiding every place first keeps a smaller count from leaving flowers of the last question.
    for (auto& place : m_roles.flower_bed) {
        place.set_visible(false);
        place.set_picture(flower);
    }
    std::int16_t const last_shown
        = platform::to_int16(platform::subtract(caption_as_double(m_holders.answer), kFewestFlowers));
    // An answer of 6 shows places 0 to 5.
    for (int place = 0; place <= last_shown; ++place)
        m_roles.flower_bed[place].set_visible(true);

    show_next_bush();
}

void Questions::show_next_bush()
{
    for (int bush = 0; bush < kProgressBushes; ++bush) {
        // The first hidden bush shows; with all fifteen shown nothing changes.
        if (!m_roles.progress_bushes[bush].is_visible()) {
            m_roles.progress_bushes[bush].set_visible(true);
            return;
        }
    }
}

}
