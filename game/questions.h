#pragma once

#include "form/frmdelvano.h"
#include "game/holders.h"
#include "game/lanes.h"

#include <cstdint>

namespace game {

// The answer check of a lane (Click of Command6, Command7, Command8) and the new question (Click
// of Command9): a popped digit equal to the hidden answer fills the flower bed anew with a kind and
// a count drawn from the counters, and shows one more progress bush.
class Questions {
public:
    Questions(form::Frmdelvano& form, Holders& holders)
        : m_form(form)
        , m_holders(holders)
    {
    }

    void check_answer(const Lane& lane);
    void new_question();

private:
    void show_next_bush();

    // Image9(0) to Image9(14).
    static constexpr std::int32_t kFlowerKinds = 15;
    // Counts from 1 to 9.
    static constexpr std::int32_t kCountChoices = 9;
    static constexpr std::int32_t kFewestFlowers = 1;
    // Image8(0) to Image8(14) show the progress; Image8(15) belongs to the scenery.
    static constexpr int kProgressBushes = 15;

    form::Frmdelvano& m_form;
    Holders& m_holders;
};

}
