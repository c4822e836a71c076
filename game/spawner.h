#pragma once

#include "game/holders.h"
#include "game/lanes.h"
#include "game/roles.h"

namespace game {

// The Click of a lane's spawn button: gives the lane a new balloon
// with a digit drawn from the tick counter, dressed from that digit's templates.
class Spawner {
public:
    Spawner(const Roles& roles, Holders& holders)
        : m_roles(roles)
        , m_holders(holders)
    {
    }

    void spawn(Lane& lane);

private:
    const Roles& m_roles;
    Holders& m_holders;
};

}
