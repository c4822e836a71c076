#pragma once

#include "form/frmdelvano.h"
#include "game/holders.h"

#include <cstdint>

namespace game {

// The GotFocus of an aiming button Command1(Index): the arrow flies level with it, and it alone
// shows the highlight colour.
class Aiming {
public:
    Aiming(form::Frmdelvano& form, Holders& holders)
        : m_form(form)
        , m_holders(holders)
    {
    }

    void aim(std::int16_t index);

private:
    form::Frmdelvano& m_form;
    Holders& m_holders;
};

}
