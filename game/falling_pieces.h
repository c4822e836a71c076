#pragma once

#include "game/lanes.h"

namespace game {

// The Timer of the fall timer: every visible falling piece drops and shrinks; one that has passed
// the bottom line is hidden, made whole again, and its lane gets its next balloon.
class FallingPieces {
public:
    explicit FallingPieces(Lanes& lanes)
        : m_lanes(lanes)
    {
    }

    void tick();

    static constexpr platform::Twips kFallStep = 100;
    static constexpr platform::Twips kShrinkStep = 10;
    // A piece whose Top is this or more ends its fall.
    static constexpr platform::Twips kBottomLine = 7500;
    static constexpr platform::Twips kHeightAfterFall = 1330;

private:
    void fall(Lane& lane);

    Lanes& m_lanes;
};

}
