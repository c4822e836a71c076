#pragma once

#include "form/frmdelvano.h"
#include "game/holders.h"

#include <cstdint>

namespace game {

// The red arrow's flight. A Click of any aiming button (Command1) starts Timer1; every tick of
// Timer1 rewrites the step phase Label1, whose Change moves the arrow one step left, and advances
// the accumulator Label4. Once the arrow no longer lies beyond the turn-back line, Timer1 stops and
// the arrow goes back to its rest position.
class ArrowFlight {
public:
    ArrowFlight(form::Frmdelvano& form, Holders& holders)
        : m_form(form)
        , m_holders(holders)
    {
    }

    // Click of Command1(Index), whatever the Index: the arrow flies from where it stands.
    void shoot();
    // Timer of Timer1.
    void tick();
    // Change of Label1.
    void step();

    static constexpr int kFlyingInterval = 40; // ms
    static constexpr int kAtRest = 0;
    static constexpr platform::Twips kStep = 250;
    // The arrow keeps moving while its Left is greater than this.
    static constexpr platform::Twips kTurnBackLine = 1000;
    static constexpr platform::Twips kRestLeft = 12250;

private:
    // holder = (holder Mod modulus) + increment, read as a float brought to an integer and
    // written back as decimal text.
    static void advance(platform::Label& holder, std::int32_t modulus, std::int32_t increment);

    static constexpr std::int32_t kPhaseCount = 5;
    static constexpr std::int32_t kFirstPhase = 1;
    static constexpr std::int32_t kAccumulatorModulus = 98699;
    static constexpr std::int32_t kAccumulatorIncrement = 1103;

    form::Frmdelvano& m_form;
    Holders& m_holders;
};

}
