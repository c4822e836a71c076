#pragma once

#include "platform/sound/audio_format.h"
#include "platform/sound/mixer.h"
#include "platform/sound/speaker.h"

#include <SDL_audio.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// Sounds the game's tones on the default audio output through SDL. beep() only hands the tone to
// the audio thread and returns; tones that overlap are mixed and sound together.
//
// The device is open only while tones sound and for a moment after: an open device wakes its
// thread every buffer even in silence, and the game is silent most of the time. It opens again,
// at once, with the next tone.
//
// Where no audio device can be opened, one warning line goes to standard error and every beep is
// silent; the game goes on.
//
// On destruction, the tones under way play to their end (a second at most beyond the last tone's
// planned end, should the device stop pulling), then the device is closed.
class SdlSpeaker final : public Speaker {
public:
    // The program's name starts the warning line when there is no audio output.
    explicit SdlSpeaker(std::string program_name);
    ~SdlSpeaker() override;
    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;

    void beep(Tone tone) override;

    // Whether an audio output was found; without one every beep is silent. Waits for the first
    // look at the output, which runs in the background while the game starts.
    bool has_device();
    // The samples the device takes, as it reported them when it last opened: the tones are made
    // at its rate and written in its sample format and channels, so that nothing is converted.
    AudioFormat device_format();

private:
    static void SDLCALL fill_device_buffer(void* speaker, Uint8* buffer, int length);
    static std::optional<AudioFormat> default_device_format();
    // Opens the device if it is closed; false, after one warning, when it cannot be opened.
    bool open_device();
    void probe_output();
    void close_device();
    // Runs on its own thread: closes the device once it has been quiet for a moment.
    void close_when_quiet(std::stop_token stop);
    void wait_for_tones_to_end();
    void warn_no_sound(const char* reason) const;

    std::string m_program_name;
    bool m_is_audio_initialised = false;

    // The device's life: guarded by m_device_mutex, shared by beep() and the closing thread.
    std::mutex m_device_mutex;
    bool m_is_probed = false;
    bool m_has_output = false;
    bool m_has_warned = false;
    std::condition_variable_any m_device_changed;
    SDL_AudioDeviceID m_device = 0;
    AudioFormat m_format;
    std::chrono::steady_clock::time_point m_quiet_from;

    // Shared with the audio thread, guarded by the device's lock (SDL_LockAudioDevice): the tones,
    // and the mono mix of one device buffer before it is written in the device's format.
    Mixer m_mixer;
    std::vector<float> m_mix;

    // Set by beep(); cleared by the audio thread under m_drain_mutex once the mixer runs dry.
    std::atomic<bool> m_has_tones_under_way { false };
    std::mutex m_drain_mutex;
    std::condition_variable m_drained;
    // Caller's thread only.
    std::chrono::steady_clock::time_point m_last_tone_ends;

    std::jthread m_closer;
};

}
