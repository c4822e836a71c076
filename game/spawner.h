#pragma once

#include "form/frmdelvano.h"
#include "game/holders.h"
#include "game/lanes.h"

namespace game {

// The Click of a lane's spawn button (Command2, Command4, Command5): gives the lane a new balloon
// with a digit drawn from the tick counter, dressed from that digit's templates.
class Spawner {
public:
    Spawner(form::Frmdelvano& form, Holders& holders)
        : m_form(form)
        , m_holders(holders)
    {
    }

    void spawn(Lane& lane);

private:
    form::Frmdelvano& m_form;
    Holders& m_holders;
};

}
