#pragma once

#include "game/holders.h"
#include "game/lanes.h"

namespace game {

// The Timer of the rise timer: counts the tick, lifts every visible balloon by its lane's step,
// brings a balloon that has reached the top line back at the start line with a new digit, puts
// every digit label on its balloon, and counts the tick again.
class BalloonRise {
public:
    BalloonRise(Holders& holders, Lanes& lanes)
        : m_holders(holders)
        , m_lanes(lanes)
    {
    }

    void tick();

    // Where a balloon starts rising: after a respawn here, and after a pop, parked hidden.
    static constexpr platform::Twips kStartLine = 7000;
    // A visible balloon rises while its Top is greater than this.
    static constexpr platform::Twips kTopLine = 1000;

    // The tick counter grows by 2 a tick and would leave the 32-bit range that the spawns and the
    // new question read it in after some seven years of play. Past kTickCounterLimit it is set
    // back by kTickCounterSetBack, a multiple of 60 (and so of 4, 3 and 15, every modulus the
    // counter is read with), so every digit and flower kind drawn from it stays the same.
    static constexpr double kTickCounterLimit = 2'000'000'000;
    static constexpr double kTickCounterSetBack = 1'999'999'980;

private:
    void count_tick();
    void lift_or_respawn(Lane& lane);
    static void put_digit_on_balloon(Lane& lane);

    Holders& m_holders;
    Lanes& m_lanes;
};

}
