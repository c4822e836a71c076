#pragma once

#include "platform/sound/speaker.h"

#include <cstddef>
#include <span>
#include <vector>

namespace platform {

// The level of one tone's sine, out of a full scale of 1.
inline constexpr float tone_amplitude = 0.4f;
// How long a tone takes to swell at its start and to die away at its end, so that it neither
// starts nor stops with a click.
inline constexpr int tone_fade_ms = 5;

// The samples of a tone: a sine at the tone's frequency for the tone's duration, faded in and out.
// A tone with no frequency or no duration has no samples.
std::vector<float> render_tone(Tone tone, int sample_rate);

// Holds the tones under way and mixes them into an output stream as it is pulled, so that
// overlapping tones sound together. Not thread-safe: its owner serialises start and pull.
class Mixer {
public:
    // Starts a tone's samples with the next sample pulled.
    void start(std::vector<float> samples);

    // Fills the output with the sum of the tones under way, softly limited to full scale, and
    // moves them on by its length; a tone that runs out is dropped. Silence when none is under way.
    void pull(std::span<float> output);

    bool is_idle() const { return m_voices.empty(); }
    std::size_t tones_under_way() const { return m_voices.size(); }

private:
    struct Voice {
        std::vector<float> samples;
        std::size_t position = 0;
    };

    std::vector<Voice> m_voices;
};

}
