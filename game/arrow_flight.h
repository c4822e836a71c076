#pragma once

#include "game/holders.h"
#include "game/roles.h"

#include <cstdint>

namespace game {

// The red arrow's flight. A Click of any aiming button starts the flight timer; every tick of it
// rewrites the step phase holder, whose Change moves the arrow one step left, and advances the
// accumulator holder. Once the arrow no longer lies beyond the turn-back line, the timer stops and
// the arrow goes back to its rest position.
class ArrowFlight {
public:
    ArrowFlight(const Roles& roles, Holders& holders)
        : m_roles(roles)
        , m_holders(holders)
    {
    }

    // Click of aiming button Index, whatever the Index: the arrow flies from where it stands.
    void shoot();
    // Timer of the flight timer.
    void tick();
    // Change of the step phase holder.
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

    const Roles& m_roles;
    Holders& m_holders;
};

}
