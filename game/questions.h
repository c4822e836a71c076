#pragma once

#include "game/holders.h"
#include "game/lanes.h"
#include "game/roles.h"

#include <cstdint>

namespace game {

// The answer check of a lane (Click of its check button) and the new question (Click of the new
// question button): a popped digit equal to the hidden answer fills the flower bed anew with a kind
// and a count drawn from the counters, and shows one more progress bush.
class Questions {
public:
    Questions(const Roles& roles, Holders& holders)
        : m_roles(roles)
        , m_holders(holders)
    {
    }

    void check_answer(const Lane& lane);
    void new_question();

private:
    void show_next_bush();

    // Flower kinds 0 to 14.
    static constexpr std::int32_t kFlowerKinds = 15;
    // Counts from 1 to 9.
    static constexpr std::int32_t kCountChoices = 9;
    static constexpr std::int32_t kFewestFlowers = 1;
    // Bushes 0 to 14 show the progress; bush 15 belongs to the scenery.
    static constexpr int kProgressBushes = 15;

    const Roles& m_roles;
    Holders& m_holders;
};

}
