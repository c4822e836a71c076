// The picture files embedded in the form: their formats, headers and frame sizes read straight
// from the bytes, and a few of them decoded by the runtime's picture decoder.
#include "form_pictures.h"
#include "platform/drawing/bitmap.h"
#include "platform/drawing/picture_file.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::span<const std::byte>;
namespace pictures = form::pictures;

enum class Format { gif89a, gif87a, jpeg, png };

// What the header of a picture file says, read byte by byte.
// clang-format off
struct Header {
    std::string error; // empty when the file parsed
    Format format{};
    int width = 0, height = 0;              // the frame (GIF) or the picture
    int screen_width = 0, screen_height = 0; // GIF logical screen
    int left = 0, top = 0;                  // the frame's place on the screen
    int frames = 0;
    bool transparent_index = false;
    bool interlaced = false;
    bool local_colour_table = false;
    // JPEG
    int start_of_frame = 0; // the marker's second byte: 0xC0 for baseline
    int components = 0;
    int first_sampling = 0; // horizontal factor in the high nibble, vertical in the low
    int density_unit = 0, x_density = 0, y_density = 0;
    // PNG
    int png_colour_type = -1;
};
// clang-format on

class Reader {
public:
    // Reads the span front to back; a read past the end never leaves the span but yields 0 and
    // sets the short flag, so a parser can read a whole field and test ran_short afterwards.
    explicit Reader(Bytes bytes)
        : m_bytes(bytes)
    {
    }
    bool has(size_t count) const { return m_at + count <= m_bytes.size(); }
    int byte() { return has(1) ? static_cast<int>(m_bytes[m_at++]) : (m_short = true, 0); }
    // Low byte first: 0x34 then 0x12 give 0x1234. The first read is its own statement because the
    // operands of | are unsequenced, so two byte() calls in one expression could run in either
    // order.
    int little16()
    {
        int low = byte();
        return low | (byte() << 8);
    }
    // High byte first, with the same two-statement order: 0x01 then 0x02 give 258.
    int big16()
    {
        int high = byte();
        return (high << 8) | byte();
    }
    // Two 16-bit reads, high half first; used for the PNG length, width and height.
    int big32()
    {
        int high = big16();
        return (high << 16) | big16();
    }
    std::string text(size_t count)
    {
        std::string out;
        for (size_t i = 0; i < count; ++i)
            out += static_cast<char>(byte());
        return out;
    }
    // A skip past the end leaves the position as it is and only marks the reader short.
    void skip(size_t count) { has(count) ? void(m_at += count) : void(m_short = true); }
    // Skips a chain of blocks, each led by its size byte, up to a zero size; on a cut file byte()
    // returns 0 and sets the short flag, which ends the loop.
    void skip_sub_blocks()
    {
        for (int size = byte(); size != 0 && !m_short; size = byte())
            skip(static_cast<size_t>(size));
    }
    bool ran_short() const { return m_short; }

private:
    Bytes m_bytes;
    size_t m_at = 0;
    bool m_short = false;
};

// Starts after the six signature bytes: reads the screen size, skips the global colour table when
// the top flag bit is set, then walks blocks up to the trailer, skipping extensions and counting
// image frames. A later frame overwrites the position and size of an earlier one, while the
// transparency, interlace and local-table flags collect over all frames.
Header read_gif(Reader& in, const std::string& signature)
{
    Header h;
    h.format = signature == "GIF87a" ? Format::gif87a : Format::gif89a;
    h.screen_width = in.little16();
    h.screen_height = in.little16();
    int flags = in.byte();
    // Skips the two screen bytes after the flags, the background index and the aspect ratio.
    in.skip(2);
    if (flags & 0x80)
        in.skip(3u << ((flags & 7) + 1));
    for (int block = in.byte(); block != 0x3B; block = in.byte()) {
        // Tested after reading each block byte, so a file that stops anywhere before its trailer
        // gives an error rather than a partial header.
        if (in.ran_short())
            return { .error = "the file ends before its trailer" };
        if (block == 0x21) {
            int label = in.byte();
            // A graphic control extension: its size byte counts the packed byte and what follows,
            // bit 0 of the packed byte marks a transparent index, and skipping the remaining size
            // - 1 bytes leaves skip_sub_blocks to meet the terminator.
            if (label == 0xF9) {
                int size = in.byte();
                int packed = in.byte();
                h.transparent_index = h.transparent_index || (packed & 1);
                in.skip(static_cast<size_t>(size - 1));
            }
            // Any other extension is skipped whole, starting from its first size byte.
            in.skip_sub_blocks();
        } else if (block == 0x2C) {
            // An image descriptor: position and size, then a flags byte where 0x40 means
            // interlaced and 0x80 a local colour table sized like the global one; each descriptor
            // counts as one frame.
            h.left = in.little16();
            h.top = in.little16();
            h.width = in.little16();
            h.height = in.little16();
            int image_flags = in.byte();
            h.interlaced = h.interlaced || (image_flags & 0x40);
            if (image_flags & 0x80) {
                h.local_colour_table = true;
                in.skip(3u << ((image_flags & 7) + 1));
            }
            in.byte(); // LZW minimum code size
            in.skip_sub_blocks();
            ++h.frames;
        } else {
            return { .error = "unknown GIF block " + std::to_string(block) };
        }
    }
    return h;
}

// Starts just after the two start-of-image bytes and reads one marker segment at a time until
// start of scan. Each length counts its own two length bytes, hence the -2; fields read are taken
// off that length and the rest is skipped, so APP0 removes 12 (5 + 2 + 1 + 2 + 2) and a frame
// header 8 (1 + 2 + 2 + 1 + 1 + 1).
Header read_jpeg(Reader& in)
{
    Header h;
    h.format = Format::jpeg;
    while (!in.ran_short()) {
        if (in.byte() != 0xFF)
            return { .error = "a JPEG marker was expected" };
        int marker = in.byte();
        if (marker == 0xDA) // start of scan: the header is over
            return h;
        int length = in.big16() - 2;
        if (marker == 0xE0) {
            std::string id = in.text(5);
            in.skip(2); // JFIF version
            h.density_unit = in.byte();
            h.x_density = in.big16();
            h.y_density = in.big16();
            length -= 12;
            if (id != std::string("JFIF\0", 5))
                return { .error = "APP0 is not JFIF" };
        } else if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            h.start_of_frame = marker;
            in.byte(); // sample precision
            h.height = in.big16();
            h.width = in.big16();
            h.components = in.byte();
            in.byte(); // first component's id
            h.first_sampling = in.byte();
            length -= 8;
        }
        in.skip(static_cast<size_t>(length));
    }
    // Reached only when the data runs out before a start-of-scan marker.
    return { .error = "the JPEG has no scan" };
}

// Starts after the eight-byte PNG signature, where the first chunk must be IHDR: its length, the
// four type letters, then width and height as 32-bit big-endian values, bit depth and colour type.
// The size also fills the screen fields and frames is 1, so a PNG reads like one frame filling its
// screen.
Header read_png(Reader& in)
{
    Header h;
    h.format = Format::png;
    in.big32(); // IHDR length
    if (in.text(4) != "IHDR")
        return { .error = "the PNG does not start with IHDR" };
    h.width = h.screen_width = in.big32();
    h.height = h.screen_height = in.big32();
    in.byte(); // bit depth
    h.png_colour_type = in.byte();
    h.frames = 1;
    return h;
}

// Tells the format from the first six bytes, padded with zeros by the reader if the input is
// shorter. A GIF carries on with the same reader at byte 6; JPEG and PNG get fresh readers past
// their 2- and 8-byte signatures, since six bytes run past the JPEG start and stop short of the
// whole PNG signature.
Header read_header(Bytes bytes)
{
    Reader in(bytes);
    std::string start = in.text(6);
    if (start == "GIF87a" || start == "GIF89a")
        return read_gif(in, start);
    if (start.compare(0, 2, "\xFF\xD8") == 0) {
        Reader jpeg(bytes.subspan(2));
        return read_jpeg(jpeg);
    }
    if (start == "\x89PNG\r\n") {
        Reader png(bytes.subspan(8));
        return read_png(png);
    }
    return { .error = "not a GIF, JPEG or PNG file" };
}

struct PictureFile {
    const char* name;
    // Returns the embedded bytes of the picture; each test calls it afresh.
    Bytes (*bytes)();
    Format format;
    int width, height;
    int screen_width = 0, screen_height = 0; // 0: the frame fills the screen
};

// clang-format off
const std::vector<PictureFile> picture_files = {
    {"garden.jpg", pictures::garden_jpg, Format::jpeg, 1019, 753},
    {"arrow.png", pictures::arrow_png, Format::png, 148, 32},
    {"icon-16.png", pictures::icon_16_png, Format::png, 16, 16},
    {"icon-32.png", pictures::icon_32_png, Format::png, 32, 32},
    {"icon-48.png", pictures::icon_48_png, Format::png, 48, 48},
    {"icon-64.png", pictures::icon_64_png, Format::png, 64, 64},
    {"balloon-0.gif", pictures::balloon_0_gif, Format::gif89a, 85, 105},
    {"balloon-1.gif", pictures::balloon_1_gif, Format::gif89a, 80, 106},
    {"balloon-2.gif", pictures::balloon_2_gif, Format::gif89a, 88, 108},
    {"balloon-3.gif", pictures::balloon_3_gif, Format::gif89a, 82, 109},
    {"balloon-4.gif", pictures::balloon_4_gif, Format::gif89a, 86, 101},
    {"balloon-5.gif", pictures::balloon_5_gif, Format::gif89a, 82, 98},
    {"balloon-6.gif", pictures::balloon_6_gif, Format::gif89a, 88, 110},
    {"balloon-7.gif", pictures::balloon_7_gif, Format::gif89a, 82, 102},
    {"balloon-8.gif", pictures::balloon_8_gif, Format::gif89a, 82, 105},
    {"balloon-9.gif", pictures::balloon_9_gif, Format::gif89a, 82, 99},
    {"balloon-tricolour.gif", pictures::balloon_tricolour_gif, Format::gif89a, 82, 109},
    {"torn-0.gif", pictures::torn_0_gif, Format::gif89a, 113, 117},
    {"torn-1.gif", pictures::torn_1_gif, Format::gif89a, 112, 117},
    {"torn-2.gif", pictures::torn_2_gif, Format::gif89a, 115, 125},
    {"torn-3.gif", pictures::torn_3_gif, Format::gif89a, 112, 117},
    {"torn-4.gif", pictures::torn_4_gif, Format::gif89a, 106, 115},
    {"torn-5.gif", pictures::torn_5_gif, Format::gif89a, 113, 117},
    {"torn-6.gif", pictures::torn_6_gif, Format::gif89a, 112, 117},
    {"torn-7.gif", pictures::torn_7_gif, Format::gif89a, 100, 117},
    {"torn-8.gif", pictures::torn_8_gif, Format::gif89a, 112, 118},
    {"torn-9.gif", pictures::torn_9_gif, Format::gif89a, 113, 118},
    {"burst-0.gif", pictures::burst_0_gif, Format::gif89a, 153, 111},
    {"burst-1.gif", pictures::burst_1_gif, Format::gif89a, 153, 111},
    {"burst-2.gif", pictures::burst_2_gif, Format::gif89a, 166, 122},
    {"burst-3.gif", pictures::burst_3_gif, Format::gif89a, 153, 111},
    {"burst-4.gif", pictures::burst_4_gif, Format::gif89a, 152, 111},
    {"burst-5.gif", pictures::burst_5_gif, Format::gif89a, 153, 111},
    {"burst-6.gif", pictures::burst_6_gif, Format::gif89a, 153, 111},
    {"burst-7.gif", pictures::burst_7_gif, Format::gif89a, 153, 113},
    {"burst-8.gif", pictures::burst_8_gif, Format::gif89a, 153, 112},
    {"burst-9.gif", pictures::burst_9_gif, Format::gif89a, 153, 112},
    {"flower-00.gif", pictures::flower_00_gif, Format::gif89a, 100, 125},
    {"flower-01.gif", pictures::flower_01_gif, Format::gif89a, 100, 137},
    {"flower-02.gif", pictures::flower_02_gif, Format::gif89a, 100, 92},
    {"flower-03.gif", pictures::flower_03_gif, Format::gif89a, 100, 78},
    {"flower-04.gif", pictures::flower_04_gif, Format::gif89a, 86, 125},
    {"flower-05.gif", pictures::flower_05_gif, Format::gif89a, 100, 94},
    {"flower-06.gif", pictures::flower_06_gif, Format::gif89a, 100, 69},
    {"flower-07.gif", pictures::flower_07_gif, Format::gif89a, 100, 106},
    {"flower-08.gif", pictures::flower_08_gif, Format::gif89a, 100, 88},
    {"flower-09.gif", pictures::flower_09_gif, Format::gif89a, 100, 110},
    {"flower-10.gif", pictures::flower_10_gif, Format::gif89a, 100, 98},
    {"flower-11.gif", pictures::flower_11_gif, Format::gif89a, 100, 84},
    {"flower-12.gif", pictures::flower_12_gif, Format::gif87a, 95, 119},
    {"flower-13.gif", pictures::flower_13_gif, Format::gif89a, 156, 160},
    {"flower-14.gif", pictures::flower_14_gif, Format::gif89a, 189, 193},
    {"card-nine.gif", pictures::card_nine_gif, Format::gif89a, 61, 91, 130, 151},
    {"bush-cream.gif", pictures::bush_cream_gif, Format::gif89a, 100, 87},
    {"bush-red.gif", pictures::bush_red_gif, Format::gif89a, 160, 140},
    {"tree.gif", pictures::tree_gif, Format::gif89a, 380, 699},
    {"clouds.gif", pictures::clouds_gif, Format::gif89a, 615, 157},
    {"shrub.gif", pictures::shrub_gif, Format::gif89a, 606, 695},
    {"banner.gif", pictures::banner_gif, Format::gif89a, 387, 101, 484, 117},
};
// clang-format on

bool is_gif(Format f)
{
    return f == Format::gif89a || f == Format::gif87a;
}

// Every GIF must hold one frame with a transparent index. A file with its own screen size, such as
// the 387 by 101 banner frame on a 484 by 117 screen, must place the frame at positive left and
// top; for the rest the screen equals the frame and left and top are not both positive. In all
// cases the frame must fit inside the screen.
TEST(PictureFiles, EachHeaderGivesItsFormatAndFrame)
{
    for (const PictureFile& file : picture_files) {
        SCOPED_TRACE(file.name);
        Header h = read_header(file.bytes());
        ASSERT_EQ(h.error, "");
        EXPECT_EQ(h.format, file.format);
        EXPECT_EQ(h.width, file.width);
        EXPECT_EQ(h.height, file.height);
        if (!is_gif(file.format))
            continue;
        EXPECT_EQ(h.frames, 1);
        EXPECT_TRUE(h.transparent_index);
        const bool offset = file.screen_width != 0;
        EXPECT_EQ(h.screen_width, offset ? file.screen_width : file.width);
        EXPECT_EQ(h.screen_height, offset ? file.screen_height : file.height);
        EXPECT_EQ(h.left > 0 && h.top > 0, offset);
        EXPECT_LE(h.left + h.width, h.screen_width);
        EXPECT_LE(h.top + h.height, h.screen_height);
    }
}

// The constructor learns the size from the header alone, so is_decoded stays false until surface()
// is first called; the same pointer on a second call shows the pixels are decoded once and kept.
TEST(PictureFiles, TheRuntimeKnowsEachSizeFromTheHeaderAndDecodesToItWhenThePixelsAreFirstRead)
{
    for (const PictureFile& file : picture_files) {
        SCOPED_TRACE(file.name);
        platform::Bitmap const bitmap(file.bytes(), file.name);
        EXPECT_EQ(bitmap.width(), file.width);
        EXPECT_EQ(bitmap.height(), file.height);
        EXPECT_FALSE(bitmap.is_decoded());
        SDL_Surface const* pixels = bitmap.surface();
        EXPECT_TRUE(bitmap.is_decoded());
        EXPECT_EQ(pixels->w, file.width);
        EXPECT_EQ(pixels->h, file.height);
        EXPECT_EQ(bitmap.surface(), pixels) << "decoded once";
    }
}

// Each input stops before its size fields or is no picture, so the Bitmap constructor must throw a
// runtime_error whose text contains the name it was given.
TEST(PictureFiles, AHeaderThatGivesNoSizeIsReportedWithThePicturesName)
{
    struct Case {
        const char* name;
        Bytes bytes;
    };
    const std::string not_a_picture = "not a picture at all";
    const Case cases[] = {
        { "a GIF cut before its frame", pictures::banner_gif().first(20) },
        { "a JPEG cut before its frame header", pictures::garden_jpg().first(30) },
        { "a PNG cut in its header", pictures::arrow_png().first(18) },
        { "no picture", std::as_bytes(std::span(not_a_picture)) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            platform::Bitmap const bitmap(c.bytes, "test.pic");
            ADD_FAILURE() << "a size of " << bitmap.width() << " x " << bitmap.height() << " was read";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("test.pic"), std::string::npos) << error.what();
        }
    }
}

// Counts over all files, PNG and JPEG included, whose flags stay false; at least one interlaced
// GIF and one with a local colour table must be among them.
TEST(PictureFiles, SomeGifsAreInterlacedAndSomeCarryALocalColourTable)
{
    int interlaced = 0, local = 0;
    for (const PictureFile& file : picture_files) {
        Header h = read_header(file.bytes());
        interlaced += h.interlaced;
        local += h.local_colour_table;
    }
    EXPECT_GE(interlaced, 1);
    EXPECT_GE(local, 1);
}

TEST(PictureFiles, GardenIsABaselineJfifAt150DotsPerInchWithChromaSubsampled2x2)
{
    // 0xC0 is a baseline frame, 0x22 gives the first component sampling factors 2 and 2, and
    // density unit 1 with 150 both ways is the dots per inch the name gives.
    Header h = read_header(pictures::garden_jpg());
    ASSERT_EQ(h.error, "");
    EXPECT_EQ(h.start_of_frame, 0xC0);
    EXPECT_EQ(h.components, 3);
    EXPECT_EQ(h.first_sampling, 0x22);
    EXPECT_EQ(h.density_unit, 1);
    EXPECT_EQ(h.x_density, 150);
    EXPECT_EQ(h.y_density, 150);
}

TEST(PictureFiles, PngPicturesCarryAlpha)
{
    for (const PictureFile& file : picture_files) {
        if (file.format != Format::png)
            continue;
        SCOPED_TRACE(file.name);
        EXPECT_EQ(read_header(file.bytes()).png_colour_type, 6); // RGBA
    }
}

// Decoded by the runtime: a probe names a pixel and the colour it should have, within a
// tolerance on every channel; a transparent probe checks the alpha alone.
struct Probe {
    int x, y;
    std::uint32_t argb;
    // Allowed difference on each channel; 0 asks for an exact match.
    int tolerance = 0;
};

struct DecodeCase {
    const char* name;
    Bytes (*bytes)();
    int width, height;
    std::vector<Probe> probes;
};

// Alpha 0, so a probe with this value compares only alpha and leaves the colour bytes of a
// transparent pixel free.
constexpr std::uint32_t transparent = 0x00000000;

// clang-format off
const std::vector<DecodeCase> decode_cases = {
    // The frame alone, not its 484 x 117 screen: transparent outside the oval, green inside.
    {"banner.gif", pictures::banner_gif, 387, 101, {{0, 0, transparent}, {386, 100, transparent}, {30, 50, 0xFF287032, 60}}},
    // GIF87a with a graphic control extension: its transparent colour still holds.
    {"flower-12.gif", pictures::flower_12_gif, 95, 119,
        {{0, 0, transparent}, {94, 0, transparent}, {0, 118, transparent}, {94, 118, transparent}}},
    // Interlaced: the leaves are at the top and the trunk at the bottom, as drawn.
    {"tree.gif", pictures::tree_gif, 380, 699,
        {{0, 0, transparent}, {379, 0, transparent}, {190, 520, 0xFF503820, 70}, {190, 640, transparent},
            {120, 150, 0xFF46823A, 90}}},
    {"flower-01.gif", pictures::flower_01_gif, 100, 137, {{0, 0, transparent}, {99, 136, transparent}}},
    {"arrow.png", pictures::arrow_png, 148, 32, {{0, 14, 0xFFFF6054, 120}, {147, 0, transparent}, {0, 31, transparent}}},
};
// clang-format on

int channel(std::uint32_t argb, int shift)
{
    return static_cast<int>((argb >> shift) & 0xFF);
}

// Saves the decoded surface as BMP under TEST_OUTPUT_DIR and adds a failure naming the path, so
// the picture can be looked at.
void save_for_inspection(const platform::Bitmap& bitmap, const std::string& name)
{
    std::string path = std::string(TEST_OUTPUT_DIR) + "/decoded-" + name + ".bmp";
    SDL_SaveBMP(bitmap.surface(), path.c_str());
    ADD_FAILURE() << "the decoded picture is in " << path;
}

TEST(PictureFiles, RuntimeDecodesTheFrameWithItsTransparency)
{
    for (const DecodeCase& c : decode_cases) {
        SCOPED_TRACE(c.name);
        auto bitmap = platform::decode_picture(c.bytes(), c.name);
        ASSERT_EQ(bitmap->width(), c.width);
        ASSERT_EQ(bitmap->height(), c.height);
        bool all_match = true;
        for (const Probe& probe : c.probes) {
            std::uint32_t got = bitmap->pixel(probe.x, probe.y);
            // An expected alpha of 0 checks one channel, alpha; otherwise all four are checked
            // from alpha down to blue. For {30, 50, 0xFF287032, 60} each channel of the read pixel
            // must be within 60 of the expected one.
            const int channels = channel(probe.argb, 24) == 0 ? 1 : 4;
            for (int i = 0; i < channels; ++i) {
                int shift = 24 - 8 * i;
                bool near = std::abs(channel(got, shift) - channel(probe.argb, shift)) <= probe.tolerance;
                EXPECT_TRUE(near) << "pixel (" << probe.x << ", " << probe.y << ") is " << std::hex << got
                                  << ", expected " << probe.argb << " within " << std::dec << probe.tolerance;
                all_match = all_match && near;
            }
        }
        // Saved once per case, after all its probes, and only when one missed.
        if (!all_match)
            save_for_inspection(*bitmap, c.name);
    }
}

// Every picture decoded, pixel by pixel: a digest of its format, size and pixels, recorded from
// the decoder the game shipped with before (SDL_image), so that a new decoder gives the same
// pixels. The X byte of an opaque (XRGB) picture is not a colour and is left out; a GIF's
// transparent pixel keeps the palette colour of its index with alpha 0.
std::uint64_t pixel_digest(SDL_Surface const* surface)
{
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    auto const mix = [&hash](std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            hash = (hash ^ ((value >> (8 * i)) & 0xFF)) * 1099511628211ull;
        }
    };
    mix(surface->format->format);
    mix(static_cast<std::uint32_t>(surface->w));
    mix(static_cast<std::uint32_t>(surface->h));
    std::uint32_t const mask = surface->format->Amask == 0 ? 0x00FFFFFF : 0xFFFFFFFF;
    for (int y = 0; y < surface->h; ++y) {
        auto const* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            mix(row[x] & mask);
    }
    return hash;
}

// clang-format off
const std::map<std::string, std::uint64_t> recorded_digests = {
    {"garden.jpg", 0x0fef32c29bc16ec9ull},
    {"arrow.png", 0x4c509c79798c30d2ull},
    {"icon-16.png", 0xdad8e56704bf9368ull},
    {"icon-32.png", 0xeaf8d31d34044f06ull},
    {"icon-48.png", 0x1478af93ac0ff9f0ull},
    {"icon-64.png", 0xfedc6e3b7a767a16ull},
    {"balloon-0.gif", 0x16081a64dbafc9e4ull},
    {"balloon-1.gif", 0xf46d579f203a4257ull},
    {"balloon-2.gif", 0x3ddf3339a968cb95ull},
    {"balloon-3.gif", 0x5fb30afff4fc9766ull},
    {"balloon-4.gif", 0x09ab8bf4259e21abull},
    {"balloon-5.gif", 0x69e00c7ee9aa9ca8ull},
    {"balloon-6.gif", 0x38174e104dad11bfull},
    {"balloon-7.gif", 0xd097559a0ae1776cull},
    {"balloon-8.gif", 0x1a767bc1f0a6f60full},
    {"balloon-9.gif", 0xefbc9b1a48444154ull},
    {"balloon-tricolour.gif", 0x138a0a66e502a672ull},
    {"torn-0.gif", 0xd6ee125a33e40605ull},
    {"torn-1.gif", 0xfc9c5930971841daull},
    {"torn-2.gif", 0x100ed851df168cceull},
    {"torn-3.gif", 0x18928a2fbaefaf70ull},
    {"torn-4.gif", 0xa047430024e443b4ull},
    {"torn-5.gif", 0xe373123f92d43ec1ull},
    {"torn-6.gif", 0x59d643acf97c1de5ull},
    {"torn-7.gif", 0xd76b4d0690edbb09ull},
    {"torn-8.gif", 0xb344fdefc6a6a692ull},
    {"torn-9.gif", 0x73ef43a2a4fff136ull},
    {"burst-0.gif", 0x2ca9e0cc04425b14ull},
    {"burst-1.gif", 0x2783ee041bac0b45ull},
    {"burst-2.gif", 0xc5187781b8ceff45ull},
    {"burst-3.gif", 0x6bc2c6abcc01e851ull},
    {"burst-4.gif", 0x57e0d56e6bf7465dull},
    {"burst-5.gif", 0x0572a920165fc872ull},
    {"burst-6.gif", 0x5d06b73c05ddb582ull},
    {"burst-7.gif", 0x4974ddadd0bea895ull},
    {"burst-8.gif", 0x71ed1c98c95d8685ull},
    {"burst-9.gif", 0xe5d97036cbec4b8aull},
    {"flower-00.gif", 0xe4ba6dcfa97a8c65ull},
    {"flower-01.gif", 0x61f19a49cb2f4d49ull},
    {"flower-02.gif", 0x58688043a8e775c8ull},
    {"flower-03.gif", 0xc23b2e411ba18337ull},
    {"flower-04.gif", 0x6d57fbaf324fa0b4ull},
    {"flower-05.gif", 0xd31def64d6baa8f2ull},
    {"flower-06.gif", 0x8d519f35d3bc4104ull},
    {"flower-07.gif", 0x2f6cdda200fb6b82ull},
    {"flower-08.gif", 0x91c4ebf3dfb68d2dull},
    {"flower-09.gif", 0xc995a679651ae9faull},
    {"flower-10.gif", 0xa6439f31229271e3ull},
    {"flower-11.gif", 0xaa14e392e26d48c1ull},
    {"flower-12.gif", 0xbcd2042973f74960ull},
    {"flower-13.gif", 0x2161cfea24a2abb0ull},
    {"flower-14.gif", 0xa796c39d5109c4ecull},
    {"card-nine.gif", 0xa69a9ab35d15833eull},
    {"bush-cream.gif", 0xbb0de8cdc4dd52faull},
    {"bush-red.gif", 0xcab54e4d0a4e4144ull},
    {"tree.gif", 0x76a016c22d4ebfc6ull},
    {"clouds.gif", 0xe1c88199ce558591ull},
    {"shrub.gif", 0x04f88d9153bc2795ull},
    {"banner.gif", 0x98b37d343d734797ull},
};
// clang-format on

TEST(PictureFiles, EveryPictureDecodesToTheRecordedPixels)
{
    for (const PictureFile& file : picture_files) {
        SCOPED_TRACE(file.name);
        // Both digests are formatted as zero-padded hex so a mismatch shows them in the table's
        // own form; a file missing from the table fails with a line ready to add to it.
        platform::SurfacePtr const pixels = platform::decode_picture_pixels(file.bytes(), file.name);
        char digest[32];
        std::snprintf(digest, sizeof digest, "0x%016llx", static_cast<unsigned long long>(pixel_digest(pixels.get())));
        auto const recorded = recorded_digests.find(file.name);
        if (recorded == recorded_digests.end()) {
            ADD_FAILURE() << "no digest recorded; decoded: {\"" << file.name << "\", " << digest << "ull},";
            continue;
        }
        char expected[32];
        std::snprintf(expected, sizeof expected, "0x%016llx", static_cast<unsigned long long>(recorded->second));
        EXPECT_EQ(std::string(digest), std::string(expected));
    }
}

// A damaged picture is an error naming the picture and what is wrong, on one line, never a
// partial or grey picture.
std::vector<std::byte> damaged(Bytes (*original)(), std::size_t keep, std::size_t at = 0, std::size_t count = 0)
{
    Bytes const bytes = original();
    std::vector<std::byte> out(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(keep));
    for (std::size_t i = at; i < at + count && i < out.size(); ++i)
        out[i] ^= std::byte { 0x5A };
    return out;
}

// Copies the text's bytes; texts holding zero bytes are passed with an explicit length, since a
// string_view built from a plain literal stops at the first zero.
std::vector<std::byte> bytes_of(std::string_view text)
{
    auto const bytes = std::as_bytes(std::span(text));
    return { bytes.begin(), bytes.end() };
}

TEST(PictureFiles, ADamagedPictureIsAnErrorSayingWhatIsWrong)
{
    struct Case {
        const char* name;
        std::vector<std::byte> bytes;
        const char* reason;
    };
    // Half a file's size, used to cut it in the middle.
    auto const half = [](Bytes (*file)()) { return file().size() / 2; };
    // clang-format off
    const Case cases[] = {
        {"a GIF cut in its image", damaged(pictures::banner_gif, half(pictures::banner_gif)), "the GIF ends early"},
        {"a GIF cut in its header", damaged(pictures::banner_gif, 8), "No screen descriptor"},
        // A 1 x 1 screen without a colour table, then the trailer.
        {"a GIF without an image", bytes_of(std::string_view("GIF89a\x01\x00\x01\x00\x00\x00\x00\x3B", 14)), "the GIF holds no image"},
        {"a GIF with a wrong block", bytes_of(std::string_view("GIF89a\x01\x00\x01\x00\x00\x00\x00\x99", 14)), "Wrong record type"},
        {"a JPEG cut in its scan", damaged(pictures::garden_jpg, half(pictures::garden_jpg)), "Premature end of JPEG file"},
        {"a JPEG of garbage after its start", bytes_of("\xFF\xD8 this is not a JPEG at all"), "JPEG"},
        {"a JPEG with a scrambled scan", damaged(pictures::garden_jpg, pictures::garden_jpg().size(), 4000, 4000), "Corrupt JPEG data"},
        {"a PNG cut in its pixels", damaged(pictures::arrow_png, half(pictures::arrow_png)), "the PNG ends early"},
        {"a PNG with scrambled pixels", damaged(pictures::arrow_png, pictures::arrow_png().size(), 100, 40), "IDAT"},
        {"no picture at all", bytes_of("not a picture at all"), "not a GIF, JPEG or PNG file"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            platform::decode_picture_pixels(c.bytes, "broken.pic");
            ADD_FAILURE() << "decoded without an error";
        } catch (const std::runtime_error& error) {
            std::string const message = error.what();
            // rfind from position 0 can only match at the start, so this checks the prefix; the
            // reason may appear anywhere after it, and the whole message must stay on one line.
            EXPECT_EQ(message.rfind("cannot decode the picture broken.pic: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
}

}
