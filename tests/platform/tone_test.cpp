/*
 * Checks that game tones render with the right length, frequency, level and fades, that the mixer
 * plays tones sample for sample, together and within full scale, and that the SDL speaker reaches
 * a device or warns once without one. Frequency is measured by counting upward zero crossings and
 * level by the Goertzel algorithm, so each check looks at the sound itself. The SDL tests pick
 * drivers through environment variables, set for one test and then put back.
 */
#include "platform/sdl_speaker.h"
#include "platform/tone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::Mixer;
using platform::render_tone;
using platform::SdlSpeaker;
using platform::Tone;
using platform::tone_amplitude;

constexpr int rate = 48000;

std::size_t samples_in_ms(int ms, int sample_rate = rate)
{
    // Multiplies before dividing, in size_t: 500 ms at 48000 Hz is 24000 samples.
    return static_cast<std::size_t>(ms) * sample_rate / 1000;
}

// Cycles counted by upward zero crossings, over the samples' duration.
double frequency_by_zero_crossings(std::span<const float> samples, int sample_rate = rate)
{
    int upward_crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        upward_crossings += samples[i - 1] <= 0.0f && samples[i] > 0.0f;
    // Example: 500 ms of 600 Hz holds about 300 upward crossings, and 300 × 48000 / 24000 = 600.
    return upward_crossings * static_cast<double>(sample_rate) / static_cast<double>(samples.size());
}

// The amplitude of the sine at one frequency in the samples (Goertzel).
double level_at(std::span<const float> samples, double frequency_hz, int sample_rate = rate)
{
    // Twice the cosine of the frequency's step in radians per sample, the recurrence's one
    // coefficient.
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency_hz / sample_rate);
    double previous = 0;
    double before_previous = 0;
    for (float sample : samples) {
        const double current = sample + coefficient * previous - before_previous;
        before_previous = previous;
        previous = current;
    }
    const double power
        = previous * previous + before_previous * before_previous - coefficient * previous * before_previous;
    // Twice the root of the bin's power over the sample count gives a sine's peak amplitude; the
    // max keeps rounding from asking for a negative root.
    return 2.0 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(samples.size());
}

float peak_of(std::span<const float> samples)
{
    float peak = 0;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

std::vector<float> pull(Mixer& mixer, std::size_t count)
{
    // Filled with 123 so any sample the mixer leaves unwritten stands out far above full scale.
    std::vector<float> output(count, 123.0f);
    mixer.pull(output);
    return output;
}

// Rendering ------------------------------------------------------------------------------------

struct GameTone {
    const char* name;
    Tone tone;
};

class ToneRendering : public testing::TestWithParam<GameTone> { };

TEST_P(ToneRendering, LastsItsDurationAtItsFrequency)
{
    const Tone tone = GetParam().tone;
    const std::vector<float> samples = render_tone(tone, rate);

    // Length exact; frequency within 2 %, Goertzel level within 5 % and peak within 1 % of
    // tone_amplitude.
    EXPECT_EQ(samples.size(), samples_in_ms(tone.duration_ms));
    EXPECT_NEAR(frequency_by_zero_crossings(samples), tone.frequency_hz, tone.frequency_hz * 0.02);
    EXPECT_NEAR(level_at(samples, tone.frequency_hz), tone_amplitude, tone_amplitude * 0.05);
    EXPECT_NEAR(peak_of(samples), tone_amplitude, tone_amplitude * 0.01);
}

TEST_P(ToneRendering, FadesInAndOutWithoutAClick)
{
    const std::vector<float> samples = render_tone(GetParam().tone, rate);
    const std::span<const float> all(samples);
    const std::size_t one_ms = samples_in_ms(1);

    // A tone that starts and ends at zero and stays low through its first and last millisecond
    // leaves no step for the speaker to click on.
    EXPECT_EQ(samples.front(), 0.0f);
    EXPECT_NEAR(samples.back(), 0.0f, 1e-6);
    EXPECT_LT(peak_of(all.first(one_ms)), tone_amplitude * 0.1f);
    EXPECT_LT(peak_of(all.last(one_ms)), tone_amplitude * 0.1f);
    // Past the fade, full level.
    EXPECT_NEAR(peak_of(all.subspan(samples_in_ms(5), samples_in_ms(3))), tone_amplitude, tone_amplitude * 0.01);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(GameTones, ToneRendering,
    testing::Values(GameTone { "RightLane600Hz500ms", { 600, 500 } },
        GameTone { "MiddleLane1000Hz500ms", { 1000, 500 } }, GameTone { "LeftLane700Hz200ms", { 700, 200 } }),
    [](const testing::TestParamInfo<GameTone>& info) { return std::string(info.param.name); });
// clang-format on

TEST(ToneRendering, AToneWithoutFrequencyOrDurationHasNoSamples)
{
    EXPECT_TRUE(render_tone({ 0, 500 }, rate).empty());
    EXPECT_TRUE(render_tone({ 600, 0 }, rate).empty());
    // A negative frequency gives no samples either, rather than a tone at its magnitude.
    EXPECT_TRUE(render_tone({ -600, 500 }, rate).empty());
}

// Mixing ---------------------------------------------------------------------------------------

TEST(Mixer, PullingInChunksPlaysTheToneSampleForSampleThenSilence)
{
    const std::vector<float> tone = render_tone({ 700, 200 }, rate);
    Mixer mixer;
    mixer.start(tone);

    std::vector<float> played;
    while (!mixer.is_idle()) {
        // 1023 does not divide the tone's 9600 samples: ten pulls give 10230, so the last chunk
        // ends in 630 samples of silence.
        const std::vector<float> chunk = pull(mixer, 1023);
        played.insert(played.end(), chunk.begin(), chunk.end());
    }
    ASSERT_GE(played.size(), tone.size());
    EXPECT_TRUE(std::equal(tone.begin(), tone.end(), played.begin()));
    EXPECT_TRUE(std::all_of(
        played.begin() + static_cast<std::ptrdiff_t>(tone.size()), played.end(), [](float s) { return s == 0.0f; }));
    EXPECT_EQ(peak_of(pull(mixer, 512)), 0.0f);
}

TEST(Mixer, OverlappingTonesSoundTogetherAndEachEndsOnTime)
{
    Mixer mixer;
    mixer.start(render_tone({ 600, 500 }, rate));
    const std::vector<float> first_alone = pull(mixer, samples_in_ms(100));
    mixer.start(render_tone({ 1000, 500 }, rate));
    // The second tone started 100 ms into the first, so both are under way.
    EXPECT_EQ(mixer.tones_under_way(), 2u);
    // The first tone has 400 ms left and ends exactly with this pull; the second has 100 ms left
    // for the next.
    const std::vector<float> together = pull(mixer, samples_in_ms(400));
    const std::vector<float> second_alone = pull(mixer, samples_in_ms(100));

    struct Stretch {
        const char* name;
        const std::vector<float>& samples;
        bool has_600;
        bool has_1000;
    };
    for (const Stretch& stretch :
        { Stretch { "first 100 ms", first_alone, true, false }, Stretch { "overlap", together, true, true },
            Stretch { "after the first ends", second_alone, false, true } }) {
        SCOPED_TRACE(stretch.name);
        EXPECT_NEAR(level_at(stretch.samples, 600), stretch.has_600 ? tone_amplitude : 0.0, tone_amplitude * 0.1);
        EXPECT_NEAR(level_at(stretch.samples, 1000), stretch.has_1000 ? tone_amplitude : 0.0, tone_amplitude * 0.1);
        // 800 Hz lies between both tones; near silence there shows that the mix holds only the
        // two.
        EXPECT_LT(level_at(stretch.samples, 800), tone_amplitude * 0.05);
    }
    // The second tone's 500 ms end with the last pull, which leaves the mixer idle.
    EXPECT_TRUE(mixer.is_idle());
}

TEST(Mixer, ManyTonesAtOnceStayWithinFullScale)
{
    Mixer mixer;
    for (int frequency : { 600, 700, 1000, 1300 })
        mixer.start(render_tone({ frequency, 200 }, rate));
    const std::vector<float> mix = pull(mixer, samples_in_ms(200));
    // The sum stays within full scale yet above 0.8, and each frequency still keeps more than half
    // its level.
    EXPECT_LE(peak_of(mix), 1.0f);
    EXPECT_GT(peak_of(mix), 0.8f);
    for (double frequency : { 600.0, 700.0, 1000.0, 1300.0 }) {
        SCOPED_TRACE(frequency);
        EXPECT_GT(level_at(mix, frequency), tone_amplitude * 0.5);
    }
}

// Through SDL ----------------------------------------------------------------------------------

#ifdef _WIN32
// Windows' C library has setenv and unsetenv as _putenv, which sets the process's environment where
// SDL reads it too.
int setenv(const char* name, const char* value, int)
{
    return _putenv((std::string(name) + "=" + value).c_str());
}

int unsetenv(const char* name)
{
    // An empty value after the equals sign removes the variable.
    return _putenv((std::string(name) + "=").c_str());
}
#endif

// Sets SDL's audio variables for one test and puts back what was there.
class ScopedEnvironment {
public:
    void set(const char* name, const std::string& value)
    {
        const char* previous = std::getenv(name);
        m_saved.push_back({ name, previous ? std::optional<std::string>(previous) : std::nullopt });
        setenv(name, value.c_str(), 1);
    }

    ~ScopedEnvironment()
    {
        // Restored newest first, so a name set twice ends with the value it had before the first
        // set.
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second)
                setenv(it->first, it->second->c_str(), 1);
            else
                unsetenv(it->first);
        }
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

std::vector<float> read_samples(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    // The file is raw float samples in the machine's byte order, as many as its size divided by
    // sizeof(float).
    std::vector<float> samples(std::filesystem::file_size(path) / sizeof(float));
    file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    return samples;
}

// SDL's disk driver writes what the device is fed to a file. With no delay between its buffers it
// writes as fast as it can; the speaker's destructor returns once the tone has been handed over
// whole, so the file is complete when it is read, with no waiting in the test.
TEST(SdlSpeaker, ABeepReachesTheAudioDevice)
{
    const std::filesystem::path output = std::filesystem::path(TEST_OUTPUT_DIR) / "sdl_speaker_beep.f32";
    // Removed first so that a file left by an earlier run cannot pass.
    std::filesystem::remove(output);
    ScopedEnvironment environment;
    environment.set("SDL_AUDIODRIVER", "disk");
    environment.set("SDL_DISKAUDIOFILE", output.string());
#ifndef _WIN32
    // SDL 2.26 on Windows reads variables into one buffer: the delay's value, read after the file's
    // name, would take its place. There the driver writes at the pace of playing, and the
    // destructor still returns once the whole tone is in the file.
    environment.set("SDL_DISKAUDIODELAY", "0");
#endif

    {
        SdlSpeaker speaker("projectdelvano");
        ASSERT_TRUE(speaker.has_device());
        speaker.beep({ 1000, 500 });
    }

    const std::vector<float> written = read_samples(output);
    // The driver's file can hold silence around the tone; samples above 1e-3 mark where the tone
    // starts and ends.
    const auto is_sound = [](float sample) { return std::abs(sample) > 1e-3f; };
    const auto first = std::find_if(written.begin(), written.end(), is_sound);
    ASSERT_NE(first, written.end()) << "only silence in " << output;
    // base() of the reverse iterator points one past the last loud sample, giving a half-open
    // range.
    const auto last = std::find_if(written.rbegin(), written.rend(), is_sound).base();
    const std::span<const float> tone(&*first, static_cast<std::size_t>(last - first));

    // Within 3 % of 500 ms at the speaker's rate, since the threshold trims the quietest ends of
    // the fades.
    EXPECT_NEAR(static_cast<double>(tone.size()), samples_in_ms(500, SdlSpeaker::sample_rate),
        samples_in_ms(500, SdlSpeaker::sample_rate) * 0.03);
    EXPECT_NEAR(frequency_by_zero_crossings(tone, SdlSpeaker::sample_rate), 1000, 20);
    EXPECT_NEAR(level_at(tone, 1000, SdlSpeaker::sample_rate), tone_amplitude, tone_amplitude * 0.05);
}

TEST(SdlSpeaker, WithoutAnAudioDeviceWarnsOnceAndBeepsSilently)
{
    ScopedEnvironment environment;
    environment.set("SDL_AUDIODRIVER", "no-such-driver");

    // Stderr is captured over the speaker's whole life, so warnings from its constructor and from
    // each beep are all counted.
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW({
        SdlSpeaker speaker("projectdelvano");
        EXPECT_FALSE(speaker.has_device());
        speaker.beep({ 600, 500 });
        speaker.beep({ 1000, 500 });
        speaker.beep({ 700, 200 });
    });
    const std::string warnings = testing::internal::GetCapturedStderr();

    // One line for three beeps: the missing device is reported once, not once per beep.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    EXPECT_NE(warnings.find("projectdelvano: no audio device"), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("without sound"), std::string::npos) << warnings;
}

}
