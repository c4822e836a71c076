#pragma once

#include "game/holders.h"
#include "game/roles.h"

#include <cstdint>

namespace game {

// The GotFocus of aiming button Index: the arrow flies level with it, and it alone shows the
// highlight colour.
class Aiming {
public:
    Aiming(const Roles& roles, Holders& holders)
        : m_roles(roles)
        , m_holders(holders)
    {
    }

    void aim(std::int16_t index);

private:
    const Roles& m_roles;
    Holders& m_holders;
};

}
