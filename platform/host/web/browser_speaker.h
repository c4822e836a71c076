#pragma once

#include "platform/sound/mixer.h"
#include "platform/sound/speaker.h"

#include <SDL_audio.h>

#include <chrono>
#include <string>

namespace platform {

// Sounds the game's tones in the browser, through SDL's audio output on Web Audio. There are no
// threads: the browser runs SDL's audio callback on the page's thread between the game's turns,
// so beep() and the callback never overlap. Tones that overlap are mixed and sound together.
//
// A page may sound only after the player has tapped, clicked or pressed a key in it: the audio
// context is made at start, waiting, and the first tap, click or key starts it. Tones before that
// are not kept for later; they are dropped.
//
// The context is suspended once it has been running quiet for a moment, so that an idle page does
// no audio work, and resumed with the next tone.
//
// Where the browser has no Web Audio, one warning line goes to the console and every beep is
// silent; the game goes on.
class BrowserSpeaker final : public Speaker {
public:
    // The device is fed 32-bit float mono samples at the audio context's own rate, this one where
    // the browser leaves the choice.
    static constexpr int preferred_sample_rate = 48000;

    // The program's name starts the warning line when there is no audio output.
    explicit BrowserSpeaker(std::string program_name);
    ~BrowserSpeaker() override;
    BrowserSpeaker(const BrowserSpeaker&) = delete;
    BrowserSpeaker& operator=(const BrowserSpeaker&) = delete;

    void beep(Tone tone) override;

private:
    static void SDLCALL fill_device_buffer(void* speaker, Uint8* buffer, int length);
    static void on_running(void* speaker);
    static void suspend_when_quiet(void* speaker);
    void set_quiet_check(std::chrono::steady_clock::time_point at);
    void warn_no_sound(const char* reason) const;

    std::string m_program_name;
    bool m_is_audio_initialised = false;
    SDL_AudioDeviceID m_device = 0;
    int m_sample_rate = preferred_sample_rate;
    Mixer m_mixer;
    // When the last tone ends and a moment has passed; the check then suspends the context.
    std::chrono::steady_clock::time_point m_quiet_from;
    long m_quiet_check = 0;
};

}
