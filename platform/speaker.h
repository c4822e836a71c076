#pragma once

#include <utility>
#include <vector>

namespace platform {

// A tone as the system's Beep sounds it.
struct Tone {
    int frequency_hz = 0;
    int duration_ms = 0;
    friend bool operator==(const Tone&, const Tone&) = default;
};

// Where the game's Beep goes. The game's procedures know only this interface.
class Speaker {
public:
    virtual ~Speaker() = default;
    // Starts the tone and returns at once; overlapping tones both sound.
    virtual void beep(Tone tone) = 0;
};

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
