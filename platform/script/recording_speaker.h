#pragma once

#include "platform/speaker.h"

#include <utility>
#include <vector>

namespace platform {

// Keeps every tone it is given, for the scripted driver and for tests.
class RecordingSpeaker final : public Speaker {
public:
    void beep(Tone tone) override { m_tones.push_back(tone); }
    const std::vector<Tone>& tones() const { return m_tones; }
    std::vector<Tone> take() { return std::exchange(m_tones, {}); }

private:
    std::vector<Tone> m_tones;
};

}
