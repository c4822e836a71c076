#pragma once

#include "game/lanes.h"
#include "game/roles.h"
#include "platform/sound/speaker.h"

#include <array>

namespace game {

// The Timer of the hit timer: compares the arrow with the three lanes in the order the leftward
// arrow meets them, and pops every lane whose hit window holds it.
class HitTest {
public:
    HitTest(const Roles& roles, Lanes& lanes, platform::Speaker& speaker)
        : m_roles(roles)
        , m_lanes(lanes)
        , m_speaker(speaker)
    {
    }

    void run();

    // The band of rows that can hit a balloon, ends included, around the balloon's Top.
    static constexpr platform::Twips kBandAboveBalloon = 100;
    static constexpr platform::Twips kBandBelowBalloon = 700;

private:
    struct Band {
        platform::Twips top;
        platform::Twips bottom;
    };

    static Band band_of(const Lane& lane);
    bool arrow_in_column(const Lane& lane) const;
    bool arrow_in_band(const Band& band) const;
    void pop(Lane& lane);

    const Roles& m_roles;
    Lanes& m_lanes;
    platform::Speaker& m_speaker;
};

}
