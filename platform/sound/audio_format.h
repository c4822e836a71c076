#pragma once

#include <SDL_audio.h>
#include <cstddef>
#include <span>

namespace platform {

// The samples an opened audio device takes: SDL's sample format (size, sign, float or integer,
// byte order), how many channels to a frame, and frames a second. Devices differ: SDL2 gives the
// format asked for, SDL3 under sdl2-compat often its own (32-bit float, stereo, 48 kHz).
struct AudioFormat {
    SDL_AudioFormat sample_format = AUDIO_F32SYS;
    int channels = 1;
    int rate = 48000;

    static AudioFormat of(const SDL_AudioSpec& device);
    std::size_t bytes_per_sample() const { return SDL_AUDIO_BITSIZE(sample_format) / 8; }
    std::size_t bytes_per_frame() const { return bytes_per_sample() * static_cast<std::size_t>(channels); }
    friend bool operator==(const AudioFormat&, const AudioFormat&) = default;
};

// Writes mono samples of full scale 1 into a device buffer of the format, the same sample on every
// channel of a frame; levels beyond full scale are clipped. Writes as many frames as the buffer
// takes, at most mono.size().
void write_frames(std::span<const float> mono, const AudioFormat& format, std::span<Uint8> buffer);

}
