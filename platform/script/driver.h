#pragma once

#include "platform/base/virtual_clock.h"
#include "platform/form.h"
#include "platform/script/properties.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class OffscreenCanvas;
class RecordingSpeaker;
class Typesetter;

// One command of a script: its verb and the rest of the line after the blanks that follow it.
struct ScriptLine {
    std::string_view verb;
    std::string_view argument;
};

// Splits a line into verb and argument, without the blanks (spaces, tabs) around the line; nothing
// for a blank line or a comment ("# ...").
std::optional<ScriptLine> parse_script_line(std::string_view line);

// Runs a form from a script, one command a line, in the form's virtual time:
//   advance MS        let MS milliseconds pass (at most a minute a line, and the clock stops at a
//                     hundred years); every tick due by then runs at its due time
//   tick TIMER        raise that timer's Timer once, now
//   click BUTTON      a mouse click on a visible command button
//   key KEY           tab, shift+tab, up, down, left, right, space, enter
//   touch down|move|up ID X Y
//                     a finger, numbered ID, lands, moves or lifts at X Y in form pixels
//   get NAME.PROP     print a property ("Image3(11).Top")
//   set NAME.PROP V   write a property as a procedure would, with its events; V is the rest of the
//                     line after the blanks that follow NAME.PROP
//   focus             print the name of the button with the focus, or -
//   beeps             print the tones since the last beeps as FREQ/MS ..., or -; past the first
//                     thousand, "and N more"
//   running           print True while the program runs, False once it has ended
//   shot FILE         write the window as drawn now to a PNG file
// Words are separated by blanks; a line holds at most 1024 bytes. Once the program has ended only
// running and beeps are accepted.
class ScriptDriver {
public:
    ScriptDriver(Form& form, VirtualClock& clock, RecordingSpeaker& speaker, Typesetter& typesetter);
    ~ScriptDriver();

    // Runs every command of `in`, printing what they read on `out`. Returns the exit status:
    // 0 at the end of the input; 2 after a bad line (unknown, malformed, a value out of the range the
    // runtime holds, a file that cannot be written); 1 after a runtime error raised by a procedure
    // or a fault of the runtime. Either way `err` names the line by its number, says what is wrong
    // and repeats the line.
    int run(std::istream& in, std::ostream& out, std::ostream& err);

    // What shot does with the file name of its line, instead of drawing the window and writing it
    // to that PNG file. (The fuzzer draws into a canvas of its own and writes nothing.)
    using Shot = std::function<void(const std::string& file)>;
    void set_shot(Shot shot) { m_shot = std::move(shot); }

private:
    using Handler = void (ScriptDriver::*)(std::string_view argument, std::ostream& out);
    struct Command {
        std::string_view verb;
        Handler handler;
        bool allowed_after_end;
    };
    static const Command& command_for(std::string_view verb);

    void execute(const ScriptLine& line, std::ostream& out);

    void advance(std::string_view argument, std::ostream& out);
    void tick(std::string_view argument, std::ostream& out);
    void click(std::string_view argument, std::ostream& out);
    void key(std::string_view argument, std::ostream& out);
    void touch(std::string_view argument, std::ostream& out);
    void get(std::string_view argument, std::ostream& out);
    void set(std::string_view argument, std::ostream& out);
    void focus(std::string_view argument, std::ostream& out);
    void beeps(std::string_view argument, std::ostream& out);
    void running(std::string_view argument, std::ostream& out);
    void shot(std::string_view argument, std::ostream& out);

    ControlRef control_named(std::string_view name) const;
    template<typename Kind>
    Kind& control_of_kind(std::string_view name, std::string_view kind) const;

    Form& m_form;
    VirtualClock& m_clock;
    RecordingSpeaker& m_speaker;
    Typesetter& m_typesetter;
    PropertyAccess m_properties;
    Shot m_shot;
    // The drawing of the last shot, made at the first; later shots draw it whole again, reusing the
    // pictures it has scaled.
    std::unique_ptr<OffscreenCanvas> m_canvas;
};

}
