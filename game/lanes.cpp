#include "game/lanes.h"

namespace game {

// clang-format off
Lanes::Lanes(form::Frmdelvano& form)
    //         balloon          digit            piece           spawn          check          mod first rise column      tone
    : m_right  { form.Image3[11], form.Label6[11], form.Image6[0], form.Command2, form.Command6, 4,  0,    220, 7000, 7250, { 600, 500 } }
    , m_middle { form.Image3[10], form.Label6[10], form.Image6[2], form.Command5, form.Command7, 3,  7,    150, 6000, 6250, { 1000, 500 } }
    , m_left   { form.Image3[12], form.Label6[12], form.Image6[1], form.Command4, form.Command8, 3,  4,    80,  5000, 5250, { 700, 200 } }
{
}
// clang-format on

}
