/*
 * Makes tone samples and mixes the tones under way into an output buffer. render_tone builds a
 * faded sine for one tone. start hands it to the Mixer as a voice with its own read position, and
 * each pull sums every voice into the buffer, advances the voices, drops the finished ones and
 * then soft-limits the sum.
 */
#include "platform/sound/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Raised-cosine ramp: 0 at the tone's first and last sample, 1 from fade_length samples inside.
float fade_gain(std::size_t index, std::size_t count, std::size_t fade_length)
{
    // Distance counts from whichever end is nearer, so the fade is the same at both ends; a
    // fade_length of 0 returns 1 at once, with no division by zero.
    const std::size_t distance_to_edge = std::min(index, count - 1 - index);
    if (distance_to_edge >= fade_length)
        return 1.0f;
    const double progress = static_cast<double>(distance_to_edge) / static_cast<double>(fade_length);
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * progress));
}

// Passes a level below the knee unchanged and bends louder ones smoothly toward full scale, so a
// sum of several tones never clips.
float soft_limit(float level)
{
    constexpr float knee = 0.8f;
    const float magnitude = std::abs(level);
    if (magnitude <= knee)
        return level;
    // Above the knee the excess is compressed by tanh, which stays below 1: a sum of 1.2 becomes
    // 0.8 + 0.2 × tanh(2), about 0.993.
    const float bent = knee + (1.0f - knee) * std::tanh((magnitude - knee) / (1.0f - knee));
    return std::copysign(bent, level);
}

}

std::vector<float> render_tone(Tone tone, int sample_rate)
{
    if (tone.frequency_hz <= 0 || tone.duration_ms <= 0 || sample_rate <= 0)
        return {};
    // At 48000 Hz a 100 ms tone is 4800 samples with fades of 240; capping the fade at half the
    // count keeps the two ramps from overlapping in a very short tone.
    const auto count
        = static_cast<std::size_t>(std::llround(static_cast<double>(tone.duration_ms) * sample_rate / 1000.0));
    const auto fade_length
        = std::min<std::size_t>(static_cast<std::size_t>(tone_fade_ms * sample_rate / 1000), count / 2);
    const double radians_per_sample = 2.0 * std::numbers::pi * tone.frequency_hz / sample_rate;

    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Reducing the phase to one turn keeps the sine's argument small, so its precision does
        // not fall off late in a long tone.
        const double phase = std::fmod(radians_per_sample * static_cast<double>(i), 2.0 * std::numbers::pi);
        samples[i] = tone_amplitude * fade_gain(i, count, fade_length) * static_cast<float>(std::sin(phase));
    }
    return samples;
}

void Mixer::start(std::vector<float> samples)
{
    if (!samples.empty())
        m_voices.push_back(Voice { std::move(samples), 0 });
}

void Mixer::pull(std::span<float> output)
{
    // Zeroing first leaves silence wherever no voice reaches, and lets each voice add its part.
    std::fill(output.begin(), output.end(), 0.0f);
    for (Voice& voice : m_voices) {
        const std::size_t count = std::min(output.size(), voice.samples.size() - voice.position);
        for (std::size_t i = 0; i < count; ++i)
            output[i] += voice.samples[voice.position + i];
        voice.position += count;
    }
    // Finished voices are removed only after the loop, so the vector is not changed while it is
    // walked; the limiting comes after the sum, so it acts on the whole mix.
    std::erase_if(m_voices, [](const Voice& voice) { return voice.position == voice.samples.size(); });
    for (float& sample : output)
        sample = soft_limit(sample);
}

}
