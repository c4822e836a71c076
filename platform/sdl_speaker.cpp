#include "platform/sdl_speaker.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <span>

namespace platform {

namespace {

// About 21 ms at 48 kHz: short enough that a tone starts with the hit that sounds it.
constexpr Uint16 device_buffer_samples = 1024;

// How long past the last tone's planned end the destructor waits for the device to play it.
constexpr std::chrono::seconds drain_grace { 1 };

void warn_no_sound(const char* reason)
{
    std::cerr << "projectdelvano: no audio device (" << reason << "); the game goes on without sound\n";
}

}

SdlSpeaker::SdlSpeaker()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        warn_no_sound(SDL_GetError());
        return;
    }
    m_is_audio_initialised = true;

    SDL_AudioSpec wanted {};
    wanted.freq = sample_rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = device_buffer_samples;
    wanted.callback = &SdlSpeaker::fill_device_buffer;
    wanted.userdata = this;
    // No changes allowed: SDL converts to whatever the hardware takes.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (m_device == 0) {
        warn_no_sound(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_is_audio_initialised = false;
        return;
    }
    SDL_PauseAudioDevice(m_device, 0);
}

SdlSpeaker::~SdlSpeaker()
{
    if (m_device != 0) {
        wait_for_tones_to_end();
        SDL_CloseAudioDevice(m_device);
    }
    if (m_is_audio_initialised)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSpeaker::beep(Tone tone)
{
    if (m_device == 0)
        return;
    std::vector<float> samples = render_tone(tone, sample_rate);
    if (samples.empty())
        return;

    m_last_tone_ends = std::max(m_last_tone_ends,
        std::chrono::steady_clock::now() + std::chrono::milliseconds(tone.duration_ms));
    SDL_LockAudioDevice(m_device);
    m_mixer.start(std::move(samples));
    m_has_tones_under_way = true;
    SDL_UnlockAudioDevice(m_device);
}

// Runs on SDL's audio thread, which holds the device's lock around it.
void SDLCALL SdlSpeaker::fill_device_buffer(void* speaker, Uint8* buffer, int length)
{
    auto& self = *static_cast<SdlSpeaker*>(speaker);
    self.m_mixer.pull(std::span(reinterpret_cast<float*>(buffer), static_cast<std::size_t>(length) / sizeof(float)));
    if (self.m_mixer.is_idle() && self.m_has_tones_under_way) {
        {
            std::lock_guard lock(self.m_drain_mutex);
            self.m_has_tones_under_way = false;
        }
        self.m_drained.notify_all();
    }
}

// SDL closes a device without playing what it has been given, so the last tones would be cut off.
// The audio thread leaves the mixer empty only after it has pulled every sample of every tone, and
// hands that buffer to the device before it looks for the close request.
void SdlSpeaker::wait_for_tones_to_end()
{
    std::unique_lock lock(m_drain_mutex);
    m_drained.wait_until(lock, m_last_tone_ends + drain_grace, [this] { return !m_has_tones_under_way; });
}

}
