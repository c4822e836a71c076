/*
 * Tests tone rendering, mixing of overlapping tones, conversion of float samples into device
 * formats, and SdlSpeaker through real SDL drivers. The checks measure the signal rather than
 * compare it with stored data: upward zero crossings give the frequency, a Goertzel filter gives
 * the amplitude at one frequency, and the largest absolute sample gives the peak. decode turns
 * device bytes back into float levels, so both write_frames output and the disk driver's file go
 * through the same measurements. ScopedEnvironment restores SDL's environment variables when each
 * SDL test ends.
 */
#include "platform/host/desktop/sdl_speaker.h"
#include "platform/sound/audio_format.h"
#include "platform/sound/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::AudioFormat;
using platform::Mixer;
using platform::render_tone;
using platform::SdlSpeaker;
using platform::Tone;
using platform::tone_amplitude;
using platform::write_frames;

constexpr int rate = 48000;

// Multiplying before dividing keeps the fraction until the end. For example, 500 ms at 48000 gives
// 24000, and 1 ms at 11025 gives 11.
std::size_t samples_in_ms(int ms, int sample_rate = rate)
{
    return static_cast<std::size_t>(ms) * sample_rate / 1000;
}

// Cycles counted by upward zero crossings, over the samples' duration.
double frequency_by_zero_crossings(std::span<const float> samples, int sample_rate = rate)
{
    int upward_crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        upward_crossings += samples[i - 1] <= 0.0f && samples[i] > 0.0f;
    // For example, a 1000 Hz tone lasting 500 ms at 48000 Hz has about 500 upward crossings over
    // 24000 samples, which gives 1000.
    return upward_crossings * static_cast<double>(sample_rate) / static_cast<double>(samples.size());
}

// The amplitude of the sine at one frequency in the samples (Goertzel).
double level_at(std::span<const float> samples, double frequency_hz, int sample_rate = rate)
{
    // The Goertzel recurrence needs only this one coefficient, 2cos(2πf/fs). f need not be a whole
    // DFT bin.
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency_hz / sample_rate);
    double previous = 0;
    double before_previous = 0;
    for (float sample : samples) {
        const double current = sample + coefficient * previous - before_previous;
        before_previous = previous;
        previous = current;
    }
    // This is the squared magnitude at f after the last sample. max() keeps a tiny negative
    // rounding result from reaching sqrt.
    const double power
        = previous * previous + before_previous * before_previous - coefficient * previous * before_previous;
    // Scaling by 2/N turns the magnitude into the sine's amplitude. A full-level tone therefore
    // measures close to tone_amplitude.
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
    // The 123.0f fill makes any sample the mixer leaves unwritten stand out from both the tone and
    // silence.
    std::vector<float> output(count, 123.0f);
    mixer.pull(output);
    return output;
}

// Rendering ------------------------------------------------------------------------------------

struct GameTone {
    // This becomes the test's parameter name in the instantiation below.
    const char* name;
    Tone tone;
};

class ToneRendering : public testing::TestWithParam<GameTone> { };

TEST_P(ToneRendering, LastsItsDurationAtItsFrequency)
{
    const Tone tone = GetParam().tone;
    const std::vector<float> samples = render_tone(tone, rate);

    // For example, {600, 500} must give exactly 24000 samples.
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

    // The first sample must be exactly zero; the last only within 1e-6.
    EXPECT_EQ(samples.front(), 0.0f);
    EXPECT_NEAR(samples.back(), 0.0f, 1e-6);
    // One millisecond is 48 samples at this rate.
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
    // A zero frequency, a zero duration and a negative frequency all give no samples.
    EXPECT_TRUE(render_tone({ 0, 500 }, rate).empty());
    EXPECT_TRUE(render_tone({ 600, 0 }, rate).empty());
    EXPECT_TRUE(render_tone({ -600, 500 }, rate).empty());
}

// Mixing ---------------------------------------------------------------------------------------

TEST(Mixer, PullingInChunksPlaysTheToneSampleForSampleThenSilence)
{
    // 200 ms gives 9600 samples, and 1023 does not divide 9600. A chunk therefore straddles the
    // tone's end, and its remainder must be 0, not the 123 fill.
    const std::vector<float> tone = render_tone({ 700, 200 }, rate);
    Mixer mixer;
    mixer.start(tone);

    std::vector<float> played;
    while (!mixer.is_idle()) {
        const std::vector<float> chunk = pull(mixer, 1023);
        played.insert(played.end(), chunk.begin(), chunk.end());
    }
    ASSERT_GE(played.size(), tone.size());
    EXPECT_TRUE(std::equal(tone.begin(), tone.end(), played.begin()));
    EXPECT_TRUE(std::all_of(
        played.begin() + static_cast<std::ptrdiff_t>(tone.size()), played.end(), [](float s) { return s == 0.0f; }));
    // Pulling again once idle still writes zeros over the fill.
    EXPECT_EQ(peak_of(pull(mixer, 512)), 0.0f);
}

TEST(Mixer, OverlappingTonesSoundTogetherAndEachEndsOnTime)
{
    Mixer mixer;
    // The 600 Hz tone covers 0 to 500 ms and the 1000 Hz tone covers 100 to 600 ms. The three
    // pulls cover 0 to 100, 100 to 500 and 500 to 600, so each stretch holds a known set of tones.
    mixer.start(render_tone({ 600, 500 }, rate));
    const std::vector<float> first_alone = pull(mixer, samples_in_ms(100));
    mixer.start(render_tone({ 1000, 500 }, rate));
    EXPECT_EQ(mixer.tones_under_way(), 2u);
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
        // 800 Hz lies between the two tones and is in neither, so its level must stay low.
        EXPECT_LT(level_at(stretch.samples, 800), tone_amplitude * 0.05);
    }
    EXPECT_TRUE(mixer.is_idle());
}

TEST(Mixer, ManyTonesAtOnceStayWithinFullScale)
{
    Mixer mixer;
    for (int frequency : { 600, 700, 1000, 1300 })
        mixer.start(render_tone({ frequency, 200 }, rate));
    const std::vector<float> mix = pull(mixer, samples_in_ms(200));
    // Four full tones summed without scaling could exceed 1. The mix must stay within full scale,
    // yet reach above 0.8.
    EXPECT_LE(peak_of(mix), 1.0f);
    EXPECT_GT(peak_of(mix), 0.8f);
    for (double frequency : { 600.0, 700.0, 1000.0, 1300.0 }) {
        SCOPED_TRACE(frequency);
        // Each tone must keep at least half its own amplitude in the mix.
        EXPECT_GT(level_at(mix, frequency), tone_amplitude * 0.5);
    }
}

// The first channel of samples in a device's format, as levels of full scale 1; and whether every
// other channel of each frame carries the same sample.
struct DecodedSamples {
    std::vector<float> levels;
    // This is set false as soon as any frame's channels differ.
    bool channels_agree = true;
};

DecodedSamples decode(std::span<const Uint8> bytes, const AudioFormat& format)
{
    // Bytes are assembled in the format's byte order: for big-endian the first byte takes the
    // highest shift. A 32-bit sample then fits exactly in the uint32.
    const std::size_t sample_size = format.bytes_per_sample();
    const SDL_AudioFormat sample_format = format.sample_format;
    const auto level_at_byte = [&](std::size_t offset) {
        std::uint32_t bits = 0;
        for (std::size_t byte = 0; byte < sample_size; ++byte) {
            const std::size_t shift = 8 * (SDL_AUDIO_ISBIGENDIAN(sample_format) ? sample_size - 1 - byte : byte);
            bits |= static_cast<std::uint32_t>(bytes[offset + byte]) << shift;
        }
        if (SDL_AUDIO_ISFLOAT(sample_format)) {
            float level = 0;
            // For float formats the assembled bits are the IEEE float itself.
            std::memcpy(&level, &bits, sizeof level);
            return level;
        }
        const int bit_size = SDL_AUDIO_BITSIZE(sample_format);
        // int64 keeps 1 << 31 and the sign arithmetic from overflowing for 32-bit samples.
        const std::int64_t half = std::int64_t { 1 } << (bit_size - 1);
        std::int64_t value = bits;
        if (SDL_AUDIO_ISSIGNED(sample_format))
            value = value >= half ? value - 2 * half : value;
        else
            value -= half;
        // Dividing by half - 1 maps the largest positive code to 1.0; for S16, 32767 gives 1.0.
        return static_cast<float>(static_cast<double>(value) / static_cast<double>(half - 1));
    };
    DecodedSamples decoded;
    const std::size_t frame_size = format.bytes_per_frame();
    // A trailing partial frame is not decoded.
    for (std::size_t frame = 0; frame + frame_size <= bytes.size(); frame += frame_size) {
        const float first = level_at_byte(frame);
        decoded.levels.push_back(first);
        for (int channel = 1; channel < format.channels; ++channel)
            decoded.channels_agree = decoded.channels_agree && level_at_byte(frame + channel * sample_size) == first;
    }
    return decoded;
}

// The sounding stretch of the samples, from the first sample above silence to the last.
std::span<const float> sounding(const std::vector<float>& samples)
{
    // Anything at or under 0.01 counts as silence, so the faded edges can be trimmed a little. The
    // length check below allows 3% for that.
    const auto is_sound = [](float sample) { return std::abs(sample) > 1e-2f; };
    const auto first = std::find_if(samples.begin(), samples.end(), is_sound);
    if (first == samples.end())
        return {};
    // base() of the reverse iterator points one past the last loud sample, so last - first counts
    // that sample too.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), is_sound).base();
    // The span points into samples and is only valid while that vector lives.
    return { &*first, static_cast<std::size_t>(last - first) };
}

// The middle lane's tone, 1000 Hz for 500 ms, as a device of the format plays it.
void expect_the_middle_lanes_tone(std::span<const float> tone, const AudioFormat& format)
{
    // 500 ms at the format's rate, within 3%. At 44100 Hz that is 22050 samples, give or take 661.
    EXPECT_NEAR(
        static_cast<double>(tone.size()), samples_in_ms(500, format.rate), samples_in_ms(500, format.rate) * 0.03);
    EXPECT_NEAR(frequency_by_zero_crossings(tone, format.rate), 1000, 20);
    EXPECT_NEAR(level_at(tone, 1000, format.rate), tone_amplitude, tone_amplitude * 0.05);
}

// Device formats -------------------------------------------------------------------------------

struct NamedFormat {
    const char* name;
    AudioFormat format;
};

class DeviceFormats : public testing::TestWithParam<NamedFormat> { };

TEST_P(DeviceFormats, ATonePlaysAtItsFrequencyAndLengthOnEveryChannel)
{
    const AudioFormat format = GetParam().format;
    const std::vector<float> tone = render_tone({ 1000, 500 }, format.rate);
    // One frame per rendered sample, with every channel in each frame.
    std::vector<Uint8> buffer(tone.size() * format.bytes_per_frame());
    write_frames(tone, format, buffer);

    const DecodedSamples played = decode(buffer, format);
    EXPECT_TRUE(played.channels_agree);
    ASSERT_EQ(played.levels.size(), tone.size());
    expect_the_middle_lanes_tone(played.levels, format);
    // Each sample within one step of the format's resolution.
    const bool is_float = SDL_AUDIO_ISFLOAT(format.sample_format);
    // step is 2 divided by 2^bits, the whole range over the number of codes. That is 2/256 for U8
    // and 2/65536 for S16. It is 0 for float, which demands an exact match.
    const float step = is_float ? 0.0f : 2.0f / std::ldexp(1.0f, SDL_AUDIO_BITSIZE(format.sample_format));
    // Stepping by 97 samples the buffer across many points of the 1000 Hz cycle without checking
    // every sample.
    for (std::size_t i = 0; i < tone.size(); i += 97)
        ASSERT_NEAR(played.levels[i], tone[i], step) << "sample " << i;
}

TEST(DeviceFormats, LevelsBeyondFullScaleAreClippedAndABufferIsNeverOverrun)
{
    const AudioFormat format { .sample_format = AUDIO_S16LSB, .channels = 2, .rate = 44100 };
    const std::vector<float> levels { 1.5f, -1.5f, 1.0f, -1.0f, 0.0f };
    // 19 bytes of 0xAB hold four whole S16 stereo frames and 3 spare bytes. The fifth level has no
    // room, and the last byte must stay 0xAB.
    std::vector<Uint8> buffer(4 * format.bytes_per_frame() + 3, 0xAB); // four frames and part of one
    write_frames(levels, format, buffer);
    // 1.5 and -1.5 must come back as full scale, the same as 1.0 and -1.0.
    EXPECT_EQ(decode(buffer, format).levels, (std::vector<float> { 1.0f, -1.0f, 1.0f, -1.0f }));
    EXPECT_EQ(buffer.back(), 0xAB);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Formats, DeviceFormats,
    testing::Values(
        NamedFormat { "Float32StereoAt48kHz", { AUDIO_F32SYS, 2, 48000 } },
        NamedFormat { "Signed16MonoAt44100Hz", { AUDIO_S16SYS, 1, 44100 } },
        NamedFormat { "Signed16BigEndianStereoAt22050Hz", { AUDIO_S16MSB, 2, 22050 } },
        NamedFormat { "Unsigned8MonoAt11025Hz", { AUDIO_U8, 1, 11025 } },
        NamedFormat { "Signed32SixChannelsAt96kHz", { AUDIO_S32LSB, 6, 96000 } },
        NamedFormat { "Float32BigEndianMonoAt44100Hz", { AUDIO_F32MSB, 1, 44100 } }),
    [](const testing::TestParamInfo<NamedFormat>& info) { return std::string(info.param.name); });
// clang-format on

// Through SDL ----------------------------------------------------------------------------------

// Sets SDL's audio variables for one test and puts back what was there (a variable that was not
// set comes back empty, which SDL reads as not set). Through SDL, which on Windows reads the
// process's environment, not the C library's copy of it.
class ScopedEnvironment {
public:
    void set(const char* name, const std::string& value)
    {
        // A variable that was not set is saved as an empty string.
        const char* previous = SDL_getenv(name);
        m_saved.push_back({ name, previous ? previous : "" });
        SDL_setenv(name, value.c_str(), 1);
    }

    ~ScopedEnvironment()
    {
        // Restoring in reverse means a name set twice gets back its first saved value.
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it)
            SDL_setenv(it->first, it->second.c_str(), 1);
    }

private:
    std::vector<std::pair<const char*, std::string>> m_saved;
};

std::vector<Uint8> read_bytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
}

// SDL's disk driver writes what the device is fed to a file, in the device's own format: SDL2's
// the format asked for, SDL3's (under sdl2-compat) its own, 32-bit float stereo at 48 kHz. It
// writes at the pace of playing; the speaker's destructor returns once the tone has been handed
// over whole, so the file is complete when it is read, with no waiting in the test. (No delay is
// set to write faster: SDL 2.26 on Windows reads its variables into one buffer, and the delay's
// value, read after the file's name, would take its place.)
TEST(SdlSpeaker, ABeepReachesTheAudioDeviceInItsOwnFormat)
{
    const std::filesystem::path output = std::filesystem::path(TEST_OUTPUT_DIR) / "sdl_speaker_beep.raw";
    // Removing an earlier run's file means old data cannot pass this test.
    std::filesystem::remove(output);
    ScopedEnvironment environment;
    environment.set("SDL_AUDIODRIVER", "disk");
    environment.set("SDL_DISKAUDIOFILE", output.string());

    AudioFormat format;
    {
        SdlSpeaker speaker("projectdelvano");
        ASSERT_TRUE(speaker.has_device());
        speaker.beep({ 1000, 500 });
        // The device's format is read back because it may differ from the one asked for, and
        // decode must use the real one.
        format = speaker.device_format();
    }
    SCOPED_TRACE(testing::Message() << "the device's format 0x" << std::hex << format.sample_format << std::dec << ", "
                                    << format.channels << " channels, " << format.rate << " Hz");

    const DecodedSamples written = decode(read_bytes(output), format);
    EXPECT_TRUE(written.channels_agree);
    // The file may hold silence before and after the tone, which would distort the length and
    // frequency checks.
    const std::span<const float> tone = sounding(written.levels);
    ASSERT_FALSE(tone.empty()) << "only silence in " << output;
    expect_the_middle_lanes_tone(tone, format);
}

TEST(SdlSpeaker, WithoutAnAudioDeviceWarnsOnceAndBeepsSilently)
{
    ScopedEnvironment environment;
    // A driver name SDL does not have, so no device can be opened.
    environment.set("SDL_AUDIODRIVER", "no-such-driver");

    testing::internal::CaptureStderr();
    EXPECT_NO_THROW({
        SdlSpeaker speaker("projectdelvano");
        EXPECT_FALSE(speaker.has_device());
        speaker.beep({ 600, 500 });
        speaker.beep({ 1000, 500 });
        speaker.beep({ 700, 200 });
    });
    const std::string warnings = testing::internal::GetCapturedStderr();

    // Three beeps must produce exactly one line of warning.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    // The warning starts with the name given to the speaker.
    EXPECT_NE(warnings.find("projectdelvano: no audio device"), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("without sound"), std::string::npos) << warnings;
}

}
