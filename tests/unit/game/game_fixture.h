#pragma once

#include "form/frmdelvano.h"
#include "game/procedures.h"
#include "platform/script/recording_speaker.h"
#include "platform/text/typesetter.h"

#include <gtest/gtest.h>

namespace game::testing {

// The real game form with its procedures, off-screen on a virtual clock, loaded and shown as the
// runtime does it: Load, then the focus to the first button in tab order.
class GameTest : public ::testing::Test {
protected:
    GameTest() { form.load(); }

    // Lets virtual time pass; every timer due runs at its due time.
    void advance(int milliseconds) { form.advance(clock, clock.now() + platform::Milliseconds(milliseconds)); }

    platform::VirtualClock clock;
    platform::Typesetter typesetter;
    form::Frmdelvano form { clock, typesetter };
    platform::RecordingSpeaker speaker;
    game::Procedures procedures { form, speaker };
};

}
