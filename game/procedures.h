#pragma once

#include "game/aiming.h"
#include "game/arrow_flight.h"
#include "game/balloon_rise.h"
#include "game/falling_pieces.h"
#include "game/hit_test.h"
#include "game/holders.h"
#include "game/lanes.h"
#include "game/questions.h"
#include "game/roles.h"
#include "game/spawner.h"
#include "game/start_up.h"
#include "platform/sound/speaker.h"

namespace game {

// The event procedures of the game form, bound to its controls' events. The form calls them;
// they call one another only through the form, by writing a button's Value or a label's Caption.
class Procedures {
public:
    Procedures(form::Frmdelvano& form, platform::Speaker& speaker);
    Procedures(const Procedures&) = delete;
    Procedures& operator=(const Procedures&) = delete;

private:
    void bind();

    form::Frmdelvano& m_form;
    platform::Speaker& m_speaker;
    Roles m_roles;
    Holders m_holders;
    Lanes m_lanes;
    StartUp m_start_up;
    Spawner m_spawner;
    Aiming m_aiming;
    ArrowFlight m_arrow_flight;
    BalloonRise m_balloon_rise;
    HitTest m_hit_test;
    FallingPieces m_falling_pieces;
    Questions m_questions;
};

}
