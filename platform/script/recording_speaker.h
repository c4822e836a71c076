#pragma once

#include "platform/sound/speaker.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

// Keeps the tones it is given, for the scripted driver and for tests: the first `kept` of them
// until they are taken, and a count of the later ones, so that a long run holds a bounded list.
class RecordingSpeaker final : public Speaker {
public:
    static constexpr std::size_t kKept = 1000;

    void beep(Tone tone) override
    {
        if (m_tones.size() < kKept)
            m_tones.push_back(tone);
        else
            ++m_not_kept;
    }
    const std::vector<Tone>& tones() const { return m_tones; }
    // The tones given after the first kKept since the last take.
    std::size_t not_kept() const { return m_not_kept; }
    // The kept tones; the list and the count start afresh.
    std::vector<Tone> take()
    {
        m_not_kept = 0;
        return std::exchange(m_tones, {});
    }

private:
    std::vector<Tone> m_tones;
    std::size_t m_not_kept = 0;
};

}
