#pragma once

#include "platform/speaker.h"
#include "platform/tone.h"

#include <SDL_audio.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace platform {

// Sounds the game's tones on the default audio output through SDL. beep() only hands the tone to
// the audio thread and returns; tones that overlap are mixed and sound together.
//
// Where no audio device can be opened, the constructor prints one warning line to standard error
// and every beep is silent; the game goes on.
//
// On destruction, the tones under way play to their end (a second at most beyond the last tone's
// planned end, should the device stop pulling), then the device is closed.
class SdlSpeaker final : public Speaker {
public:
    // The device is fed 32-bit float mono samples at this rate.
    static constexpr int sample_rate = 48000;

    SdlSpeaker();
    ~SdlSpeaker() override;
    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;

    void beep(Tone tone) override;

    bool has_device() const { return m_device != 0; }

private:
    static void SDLCALL fill_device_buffer(void* speaker, Uint8* buffer, int length);
    void wait_for_tones_to_end();

    bool m_is_audio_initialised = false;
    SDL_AudioDeviceID m_device = 0;

    // Shared with the audio thread, guarded by the device's lock (SDL_LockAudioDevice).
    Mixer m_mixer;

    // Set by beep(); cleared by the audio thread under m_drain_mutex once the mixer runs dry.
    std::atomic<bool> m_has_tones_under_way { false };
    std::mutex m_drain_mutex;
    std::condition_variable m_drained;
    // Caller's thread only.
    std::chrono::steady_clock::time_point m_last_tone_ends;
};

}
