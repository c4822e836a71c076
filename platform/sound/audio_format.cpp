/*
 * Turns mono float samples into the bytes of whatever sample format an opened device reports.
 * AudioFormat::of copies the device's format, channel count and rate. write_frames then encodes
 * each sample once through sample_bits and copies those bytes to every channel of the frame, in
 * the format's byte order.
 */
#include "platform/sound/audio_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

// A sample's bits, as the format stores them: a float's own bits, or the integer scaled to the
// format's range (offset by half the range for an unsigned format).
std::uint32_t sample_bits(float level, SDL_AudioFormat format)
{
    float const clipped = std::clamp(level, -1.0f, 1.0f);
    if (SDL_AUDIO_ISFLOAT(format)) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &clipped, sizeof bits);
        return bits;
    }
    int const bit_size = SDL_AUDIO_BITSIZE(format);
    // For 16 bits the largest value is 32767, so level 0.5 stores lround(16383.5) = 16384 and
    // level -1 stores -32767; an unsigned 8-bit format adds 128, which puts silence at 128.
    double const largest = std::ldexp(1.0, bit_size - 1) - 1.0;
    auto const value = static_cast<std::int64_t>(std::lround(clipped * largest));
    auto const stored = SDL_AUDIO_ISSIGNED(format) ? value : value + (std::int64_t { 1 } << (bit_size - 1));
    return static_cast<std::uint32_t>(stored);
}

}

AudioFormat AudioFormat::of(const SDL_AudioSpec& device)
{
    return { .sample_format = device.format, .channels = device.channels, .rate = device.freq };
}

void write_frames(std::span<const float> mono, const AudioFormat& format, std::span<Uint8> buffer)
{
    std::size_t const sample_size = format.bytes_per_sample();
    bool const big_endian = SDL_AUDIO_ISBIGENDIAN(format.sample_format);
    // Frames are capped by both the input and the buffer, so a short buffer takes only the first
    // samples, and buffer bytes past the last frame are left as they were.
    std::size_t const frames = std::min(mono.size(), buffer.size() / format.bytes_per_frame());
    Uint8* out = buffer.data();
    for (float const level : mono.first(frames)) {
        std::uint32_t const bits = sample_bits(level, format.sample_format);
        Uint8 sample[4];
        for (std::size_t byte = 0; byte < sample_size; ++byte) {
            // Big-endian formats put the most significant byte first, so a 16-bit 0x1234 is
            // written 12 34, and little-endian writes 34 12.
            auto const shift = 8 * (big_endian ? sample_size - 1 - byte : byte);
            sample[byte] = static_cast<Uint8>(bits >> shift);
        }
        for (int channel = 0; channel < format.channels; ++channel, out += sample_size)
            std::memcpy(out, sample, sample_size);
    }
}

}
