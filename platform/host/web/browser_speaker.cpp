#include "platform/host/web/browser_speaker.h"

#include "platform/sound/system_speaker.h"

#include <SDL.h>
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>
#include <iostream>
#include <span>

namespace platform {

namespace {

// About 21 ms at 48 kHz: short enough that a tone starts with the hit that sounds it.
constexpr Uint16 device_buffer_samples = 1024;

// How long the context keeps running after the last tone has ended, so that a burst of pops does
// not suspend and resume it again and again.
constexpr std::chrono::seconds quiet_before_suspending { 2 };

// SDL made the audio context (Module.SDL2.audioContext) waiting for the page's first gesture, and
// resumes it on the first mouse button, touch or key (emscripten's autoResumeAudioContext). Some
// browsers take only the end of a touch or a click as the gesture that may start sound, so those
// start it too. Once it has run, Module.audioHasStarted is set and the listeners go. Whenever it
// starts running, by a gesture, by the browser's own leave or by resume_audio, `on_running` is
// called with `speaker`.
using RunningCallback = void (*)(void*);

// clang-format off
EM_JS(void, start_audio_with_first_gesture, (RunningCallback on_running, void* speaker), {
    var context = Module['SDL2'] && Module['SDL2'].audioContext;
    if (!context)
        return;
    var gestures = ['pointerdown', 'pointerup', 'touchstart', 'touchend', 'mousedown', 'click', 'keydown'];
    var start = function() {
        if (context.state === 'suspended')
            context.resume();
    };
    var noteRunning = function() {
        if (context.state !== 'running')
            return;
        if (!Module['audioHasStarted']) {
            Module['audioHasStarted'] = true;
            gestures.forEach(function(gesture) { document.removeEventListener(gesture, start, true); });
        }
        dynCall('vi', on_running, [speaker]);
    };
    gestures.forEach(function(gesture) { document.addEventListener(gesture, start, true); });
    context.addEventListener('statechange', noteRunning);
    noteRunning();
});

EM_JS(int, audio_has_started, (), {
    return Module['audioHasStarted'] ? 1 : 0;
});

EM_JS(void, resume_audio, (), {
    var context = Module['SDL2'] && Module['SDL2'].audioContext;
    if (context && context.state === 'suspended')
        context.resume();
});

EM_JS(void, suspend_audio, (), {
    var context = Module['SDL2'] && Module['SDL2'].audioContext;
    if (context && context.state === 'running')
        context.suspend();
});
// clang-format on

}

BrowserSpeaker::BrowserSpeaker(std::string program_name)
    : m_program_name(std::move(program_name))
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        warn_no_sound(SDL_GetError());
        return;
    }
    m_is_audio_initialised = true;
    SDL_AudioSpec wanted {};
    wanted.freq = preferred_sample_rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = device_buffer_samples;
    wanted.callback = &BrowserSpeaker::fill_device_buffer;
    wanted.userdata = this;
    // The context's own rate, so that nothing is resampled; any other change SDL converts.
    SDL_AudioSpec obtained {};
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (m_device == 0) {
        warn_no_sound(SDL_GetError());
        return;
    }
    m_sample_rate = obtained.freq;
    SDL_PauseAudioDevice(m_device, 0);
    start_audio_with_first_gesture(&BrowserSpeaker::on_running, this);
}

BrowserSpeaker::~BrowserSpeaker()
{
    if (m_quiet_check != 0)
        emscripten_clear_timeout(m_quiet_check);
    if (m_device != 0)
        SDL_CloseAudioDevice(m_device);
    if (m_is_audio_initialised)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void BrowserSpeaker::warn_no_sound(const char* reason) const
{
    std::cerr << m_program_name << ": no audio device (" << reason << "); the game goes on without sound\n";
}

void BrowserSpeaker::beep(Tone tone)
{
    if (m_device == 0 || !audio_has_started())
        return;
    std::vector<float> samples = render_tone(tone, m_sample_rate);
    if (samples.empty())
        return;
    resume_audio();
    m_mixer.start(std::move(samples));
    auto const ends = std::chrono::steady_clock::now() + std::chrono::milliseconds(tone.duration_ms);
    m_quiet_from = std::max(m_quiet_from, ends + quiet_before_suspending);
    set_quiet_check(m_quiet_from);
}

void BrowserSpeaker::set_quiet_check(std::chrono::steady_clock::time_point at)
{
    if (m_quiet_check != 0)
        emscripten_clear_timeout(m_quiet_check);
    auto const delay = std::max(at - std::chrono::steady_clock::now(), std::chrono::steady_clock::duration::zero());
    m_quiet_check = emscripten_set_timeout(
        &BrowserSpeaker::suspend_when_quiet, std::chrono::duration<double, std::milli>(delay).count() + 1, this);
}

// Called by the page when the context has started running.
void BrowserSpeaker::on_running(void* speaker)
{
    auto& self = *static_cast<BrowserSpeaker*>(speaker);
    self.m_quiet_from = std::max(self.m_quiet_from, std::chrono::steady_clock::now() + quiet_before_suspending);
    self.set_quiet_check(self.m_quiet_from);
}

// A timeout of the page's event loop.
void BrowserSpeaker::suspend_when_quiet(void* speaker)
{
    auto& self = *static_cast<BrowserSpeaker*>(speaker);
    self.m_quiet_check = 0;
    auto const now = std::chrono::steady_clock::now();
    if (now < self.m_quiet_from) {
        self.set_quiet_check(self.m_quiet_from);
    } else if (!self.m_mixer.is_idle()) {
        // The context has not pulled every tone yet.
        self.m_quiet_from = now + quiet_before_suspending;
        self.set_quiet_check(self.m_quiet_from);
    } else {
        suspend_audio();
    }
}

// Called by the page's audio processing, on the page's thread, between the game's turns.
void SDLCALL BrowserSpeaker::fill_device_buffer(void* speaker, Uint8* buffer, int length)
{
    auto& self = *static_cast<BrowserSpeaker*>(speaker);
    self.m_mixer.pull(std::span(reinterpret_cast<float*>(buffer), static_cast<std::size_t>(length) / sizeof(float)));
}

std::unique_ptr<Speaker> open_system_speaker(std::string program_name)
{
    return std::make_unique<BrowserSpeaker>(std::move(program_name));
}

}
