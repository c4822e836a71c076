#pragma once

#include "platform/text/design_font.h"
#include "platform/text/font_error.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Script { Latin, Arabic };

// The script a text is written in: Arabic when it holds an Arabic letter.
Script script_of(std::string_view utf8_text);

// What a text in a design font asks of a face: the families in the order of preference, the size
// in pixels, the weight, the script and every letter it must show.
struct FaceRequest {
    std::vector<std::string> families;
    int pixel_size = 0;
    bool bold = false;
    Script script = Script::Latin;
    std::vector<char32_t> letters;
};

// The face chosen for a text: a font file, or the bytes of a face built into the program (then
// `file` names it), at a pixel size, shaped for the script.
struct FaceChoice {
    std::string file;
    std::span<const std::byte> bytes;
    std::string family;
    int pixel_size = 0;
    bool bold = false;
    Script script = Script::Latin;

    bool is_built_in() const { return !bytes.empty(); }
};

// Chooses the face that shows a text in a design font: the stored family, weight and size, and
// the text's language. Where the faces come from is chosen when the program is built: the
// system's fonts through fontconfig, or faces built into the program where there is no fontconfig.
class FaceFinder {
public:
    FaceFinder();
    ~FaceFinder();
    FaceFinder(const FaceFinder&) = delete;
    FaceFinder& operator=(const FaceFinder&) = delete;

    // Throws FontError when no face can show every letter of the text.
    FaceChoice choose(const DesignFont& font, std::string_view utf8_text) const;

private:
    // The best face for the request that shows every letter, if any; one for each side.
    std::optional<FaceChoice> find(const FaceRequest& request) const;
    // What to do when no face can show a text.
    static const char* missing_face_advice();
};

}
