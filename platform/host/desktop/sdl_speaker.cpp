#include "platform/host/desktop/sdl_speaker.h"

#include "platform/host.h"
#include "platform/sound/system_speaker.h"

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

// How long the device stays open after the last tone has ended, so that a burst of pops does not
// open and close it again and again: the pops of one arrow's flight come a fifth of a second apart
// or less. Longer, and a device kept open for the next shot wakes its thread 47 times a second
// between shots for nothing.
constexpr std::chrono::milliseconds quiet_before_closing { 500 };

}

SdlSpeaker::SdlSpeaker(std::string program_name)
    : m_program_name(std::move(program_name))
{
    host::quiet_sound_library(true);
    // The program starts SDL itself, not through SDL's own main function (SDL2main on Windows).
    SDL_SetMainReady();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        warn_no_sound(SDL_GetError());
        m_has_warned = true;
        return;
    }
    m_is_audio_initialised = true;
    m_closer = std::jthread([this](std::stop_token stop) {
        probe_output();
        close_when_quiet(stop);
        // SDL keeps an error text for each thread that meets an error; a thread SDL did not start
        // must let go of it itself.
        SDL_TLSCleanup();
    });
}

void SdlSpeaker::warn_no_sound(const char* reason) const
{
    std::cerr << m_program_name << ": no audio device (" << reason << "); the game goes on without sound\n";
}

// Opens and closes the device once, on the closing thread so that start-up does not wait for it,
// to tell at start whether there is an output.
void SdlSpeaker::probe_output()
{
    std::lock_guard lock(m_device_mutex);
    // A beep may have opened the device first; then it is playing and stays open.
    bool const was_open = m_device != 0;
    m_has_output = open_device();
    if (!was_open)
        close_device();
    m_is_probed = true;
    m_device_changed.notify_all();
}

AudioFormat SdlSpeaker::device_format()
{
    std::lock_guard lock(m_device_mutex);
    return m_format;
}

bool SdlSpeaker::has_device()
{
    std::unique_lock lock(m_device_mutex);
    m_device_changed.wait(lock, [this] { return m_is_probed || !m_is_audio_initialised; });
    return m_has_output;
}

SdlSpeaker::~SdlSpeaker()
{
    wait_for_tones_to_end();
    if (m_closer.joinable()) {
        m_closer.request_stop();
        m_closer.join();
    }
    {
        std::lock_guard lock(m_device_mutex);
        close_device();
    }
    if (m_is_audio_initialised)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    host::quiet_sound_library(false);
}

// The default output's own format, where SDL can tell it (SDL3 under sdl2-compat, PulseAudio):
// asked for as it is, so that SDL converts nothing. SDL3 would otherwise take any format it is
// asked for and convert it in a stream of its own, where the speaker cannot see what the device
// plays.
std::optional<AudioFormat> SdlSpeaker::default_device_format()
{
    char* name = nullptr;
    SDL_AudioSpec output {};
    int const status = SDL_GetDefaultAudioInfo(&name, &output, 0);
    SDL_free(name);
    if (status != 0 || output.freq <= 0 || output.channels == 0 || output.format == 0)
        return std::nullopt;
    return AudioFormat::of(output);
}

bool SdlSpeaker::open_device()
{
    if (m_device != 0)
        return true;
    if (!m_is_audio_initialised)
        return false;
    AudioFormat const wanted_format = default_device_format().value_or(AudioFormat {});
    SDL_AudioSpec wanted {};
    wanted.freq = wanted_format.rate;
    wanted.format = wanted_format.sample_format;
    wanted.channels = static_cast<Uint8>(wanted_format.channels);
    wanted.samples = device_buffer_samples;
    wanted.callback = &SdlSpeaker::fill_device_buffer;
    wanted.userdata = this;
    // Whatever rate, format and channels the device gives: the tones are made for them.
    SDL_AudioSpec obtained {};
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
        SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_FORMAT_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (m_device == 0) {
        if (!m_has_warned)
            warn_no_sound(SDL_GetError());
        m_has_warned = true;
        return false;
    }
    m_format = AudioFormat::of(obtained);
    m_mix.assign(obtained.samples, 0.0f);
    SDL_PauseAudioDevice(m_device, 0);
    m_device_changed.notify_all();
    return true;
}

void SdlSpeaker::close_device()
{
    if (m_device == 0)
        return;
    SDL_CloseAudioDevice(m_device);
    m_device = 0;
}

void SdlSpeaker::beep(Tone tone)
{
    if (!m_is_audio_initialised || tone.frequency_hz <= 0 || tone.duration_ms <= 0)
        return;

    auto const ends = std::chrono::steady_clock::now() + std::chrono::milliseconds(tone.duration_ms);
    m_last_tone_ends = std::max(m_last_tone_ends, ends);
    std::lock_guard lock(m_device_mutex);
    if ((m_is_probed && !m_has_output) || !open_device())
        return;
    std::vector<float> samples = render_tone(tone, m_format.rate);
    m_quiet_from = std::max(m_quiet_from, ends + quiet_before_closing);
    SDL_LockAudioDevice(m_device);
    m_mixer.start(std::move(samples));
    m_has_tones_under_way = true;
    SDL_UnlockAudioDevice(m_device);
    m_device_changed.notify_all();
}

void SdlSpeaker::close_when_quiet(std::stop_token stop)
{
    std::unique_lock lock(m_device_mutex);
    while (!stop.stop_requested() && m_has_output) {
        if (m_device == 0) {
            m_device_changed.wait(lock, stop, [this] { return m_device != 0; });
            continue;
        }
        auto const quiet_from = m_quiet_from;
        // A new tone moves the moment on; wait again for the new one.
        if (m_device_changed.wait_until(lock, stop, quiet_from, [&] { return m_quiet_from != quiet_from; }))
            continue;
        if (stop.stop_requested())
            return;
        if (!m_has_tones_under_way)
            close_device();
        else
            m_quiet_from = std::chrono::steady_clock::now() + quiet_before_closing;
    }
}

// Runs on SDL's audio thread, which holds the device's lock around it.
void SDLCALL SdlSpeaker::fill_device_buffer(void* speaker, Uint8* buffer, int length)
{
    auto& self = *static_cast<SdlSpeaker*>(speaker);
    std::span<Uint8> device(buffer, static_cast<std::size_t>(length));
    std::size_t const frame_size = self.m_format.bytes_per_frame();
    while (frame_size > 0 && device.size() >= frame_size) {
        std::span<float> const mix
            = std::span(self.m_mix).first(std::min(self.m_mix.size(), device.size() / frame_size));
        if (mix.empty())
            break;
        self.m_mixer.pull(mix);
        write_frames(mix, self.m_format, device);
        device = device.subspan(mix.size() * frame_size);
    }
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

std::unique_ptr<Speaker> open_system_speaker(std::string program_name)
{
    return std::make_unique<SdlSpeaker>(std::move(program_name));
}

}
