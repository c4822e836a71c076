/*
 * Runs a form from a text script, line by line. Lines of at most 1024 bytes are split into verb
 * and argument and looked up in a fixed command table, and each handler drives the form, its
 * virtual clock, the recording speaker or the property access. run turns the exceptions a line
 * raises into its exit status. Bad script input is status 2, other errors 1, and either way a
 * message names the line. Number and name parsers reject malformed or out-of-range words with
 * messages that list the valid choices. shot calls a supplied callback if one is set; otherwise it
 * draws with an offscreen canvas made on the first shot and kept.
 */
#include "platform/script/driver.h"

#include "platform/base/runtime_error.h"
#include "platform/script/recording_speaker.h"
#include "platform/script/values.h"
#include "platform/window/offscreen_canvas.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <exception>
#include <istream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Blanks separate the words of a line; around a line they are no part of it.
constexpr std::string_view kBlanks = " \t\r";

// A line holds at most this many bytes: what one line asks for (a caption to measure and draw)
// stays small, and reading a line never holds more.
constexpr std::size_t kLongestLine = 1024;

// The longest span one advance lets pass: a minute, so that one line, even with every timer
// ticking each millisecond, runs a bounded number of procedures.
constexpr Milliseconds kLongestAdvance { 60'000 };

// The form's clock runs up to a hundred years: every deadline a timer can set from there (at most
// the largest int of milliseconds on) lies well within the clock's range.
constexpr Milliseconds kClockEnd = std::chrono::duration_cast<Milliseconds>(std::chrono::years { 100 });

// A script key word and the form key it presses.
struct KeyName {
    std::string_view name;
    Key key;
};

// Looked up by exact, case-sensitive name; its order is also the order of the key list printed in
// errors.
constexpr std::array kKeyNames {
    KeyName { "tab", Key::Tab },
    KeyName { "shift+tab", Key::ShiftTab },
    KeyName { "up", Key::Up },
    KeyName { "down", Key::Down },
    KeyName { "left", Key::Left },
    KeyName { "right", Key::Right },
    KeyName { "space", Key::Space },
    KeyName { "enter", Key::Enter },
};

std::string quoted(std::string_view text)
{
    // Wraps a word in double quotes for error messages, so that an empty or blank-edged word stays
    // visible.
    return "\"" + std::string(text) + "\"";
}

void expect_no_argument(std::string_view argument)
{
    // Used by commands that take no words after the verb.
    if (!argument.empty())
        throw BadScriptLine("unexpected " + quoted(argument));
}

void expect_argument(std::string_view argument, std::string_view what)
{
    // `what` is the noun shown in "missing ...", e.g. "timer name".
    if (argument.empty())
        throw BadScriptLine("missing " + std::string(what));
}

// "Image3(11).Top" as the control's name and the property's.
std::pair<std::string_view, std::string_view> split_property(std::string_view target)
{
    // Splits at the first dot, so "A.B.C" gives control "A" and property "B.C"; the dot cannot be
    // first or last, and blanks anywhere are refused.
    auto const dot = target.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == target.size()
        || target.find_first_of(kBlanks) != std::string_view::npos)
        throw BadScriptLine("expected NAME.PROPERTY, not " + quoted(target));
    return { target.substr(0, dot), target.substr(dot + 1) };
}

// The first word, and the rest after the blanks that follow it.
std::pair<std::string_view, std::string_view> split_word(std::string_view text)
{
    // E.g. "Image1.Left   120" gives "Image1.Left" and "120"; with no blank the whole text is the
    // word.
    auto const blank = text.find_first_of(kBlanks);
    if (blank == std::string_view::npos)
        return { text, {} };
    // Only blanks after the word leave the rest empty.
    auto const rest = text.find_first_not_of(kBlanks, blank);
    return { text.substr(0, blank), rest == std::string_view::npos ? std::string_view {} : text.substr(rest) };
}

Milliseconds parse_milliseconds(std::string_view text)
{
    std::int64_t ms = 0;
    // from_chars takes no leading '+' or blanks, so "+5" and "1e3" stop short of the end and count
    // as malformed.
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), ms);
    if (text.empty() || end != text.data() + text.size()
        || (error != std::errc {} && error != std::errc::result_out_of_range))
        throw BadScriptLine("malformed milliseconds " + quoted(text));
    // A run of digits too big for int64 counts as out of range rather than malformed, and so do
    // negatives and anything past a minute.
    if (error != std::errc {} || ms < 0 || Milliseconds(ms) > kLongestAdvance)
        throw BadScriptLine(quoted(text) + " is out of range for advance (0 to "
            + std::to_string(kLongestAdvance.count()) + " milliseconds a line)");
    return Milliseconds(ms);
}

// A whole number of a touch line: a finger's id, or a coordinate in form pixels (within an int).
template<typename Number>
Number parse_touch_number(std::string_view text, std::string_view what)
{
    // Same rules as parse_milliseconds but with the target type's own range; a minus sign is taken
    // only if Number is signed.
    Number value {};
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || end != text.data() + text.size())
        throw BadScriptLine("malformed " + std::string(what) + " " + quoted(text));
    if (error != std::errc {})
        throw BadScriptLine(quoted(text) + " is out of range for a " + std::string(what));
    return value;
}

// Reads a line into `line` as std::getline does, but keeps no more than kLongestLine bytes of it;
// `cut` tells whether there were more. False at the end of the input.
bool read_line(std::istream& in, std::string& line, bool& cut)
{
    // Reads straight from the stream buffer, a byte at a time, so the stream's own flags are left
    // as they were.
    line.clear();
    cut = false;
    std::streambuf* const buffer = in.rdbuf();
    bool read_any = false;
    for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
        // A last line without a newline still counts as a line.
        read_any = true;
        if (c == '\n')
            return true;
        // Bytes past the limit are consumed but dropped, so the next call starts at the next line.
        if (line.size() < kLongestLine)
            line.push_back(static_cast<char>(c));
        else
            cut = true;
    }
    // A trailing "\r" is kept here and trimmed later as a blank.
    return read_any;
}

// "Label5(1) to Label5(4)", "Image3(0), Image3(2) to Image3(5)": indexes in order, runs joined.
std::string list_elements(std::string_view name, const std::vector<int>& indexes)
{
    // Expects indexes sorted; {0, 2, 3, 4, 5} of Image3 gives "Image3(0), Image3(2) to Image3(5)".
    auto const element = [&](int index) { return std::string(name) + "(" + std::to_string(index) + ")"; };
    std::string text;
    for (std::size_t i = 0; i < indexes.size();) {
        std::size_t run = i;
        // Extends the run while the next index is exactly one more.
        while (run + 1 < indexes.size() && indexes[run + 1] == indexes[run] + 1)
            ++run;
        if (!text.empty())
            text += ", ";
        text += element(indexes[i]);
        if (run > i)
            text += " to " + element(indexes[run]);
        i = run + 1;
    }
    return text;
}

std::string format_tones(const std::vector<Tone>& tones)
{
    // No tones prints "-".
    if (tones.empty())
        return "-";
    std::string text;
    for (Tone const& tone : tones) {
        if (!text.empty())
            text += ' ';
        // E.g. 440 Hz for 200 ms then 880 Hz for 100 ms gives "440/200 880/100".
        text += std::to_string(tone.frequency_hz) + "/" + std::to_string(tone.duration_ms);
    }
    return text;
}

}

std::optional<ScriptLine> parse_script_line(std::string_view line)
{
    // A '#' counts as a comment only as the first non-blank byte; later it is part of the
    // argument.
    auto const start = line.find_first_not_of(kBlanks);
    if (start == std::string_view::npos || line[start] == '#')
        return std::nullopt;
    // Trims trailing blanks; start exists, so find_last_not_of cannot fail here. The views point
    // into the caller's text.
    line = line.substr(start, line.find_last_not_of(kBlanks) - start + 1);
    auto const [verb, argument] = split_word(line);
    return ScriptLine { verb, argument };
}

// Property access works on the same form the commands drive.
ScriptDriver::ScriptDriver(Form& form, VirtualClock& clock, RecordingSpeaker& speaker, Typesetter& typesetter)
    : m_form(form)
    , m_clock(clock)
    , m_speaker(speaker)
    , m_typesetter(typesetter)
    , m_properties(form)
{
}

ScriptDriver::~ScriptDriver() = default;

int ScriptDriver::run(std::istream& in, std::ostream& out, std::ostream& err)
{
    std::string text;
    bool cut = false;
    // number counts every line read, blank and comment lines too, so messages match the file's
    // line numbers.
    for (std::int64_t number = 1; read_line(in, text, cut); ++number) {
        // Ends the run with a status, naming the line and saying what went wrong on it.
        auto const stop = [&](int status, std::string_view what) {
            out.flush();
            err << "line " << number << ": " << what << ": " << text << (cut ? "..." : "") << std::endl;
            return status;
        };
        try {
            // An overlong line fails as a whole rather than running its first 1024 bytes.
            if (cut)
                throw BadScriptLine("a line holds at most " + std::to_string(kLongestLine) + " bytes");
            auto const line = parse_script_line(text);
            if (!line)
                continue;
            // The verb and argument of line point into text, which stays unchanged until the
            // command returns.
            execute(*line, out);
            out.flush();
        } catch (const BadScriptLine& bad) {
            // Bad script input stops the run with status 2.
            return stop(2, bad.what());
        } catch (const std::exception& error) {
            // A runtime error raised by a procedure, or a fault of the runtime itself (a text no
            // installed font can show, a drawing surface that cannot be made).
            return stop(1, error.what());
        }
    }
    // Only reached when every line ran.
    return 0;
}

const ScriptDriver::Command& ScriptDriver::command_for(std::string_view verb)
{
    // Only beeps and running may run after the program has ended.
    static constexpr std::array commands {
        Command { "advance", &ScriptDriver::advance, false },
        Command { "tick", &ScriptDriver::tick, false },
        Command { "click", &ScriptDriver::click, false },
        Command { "key", &ScriptDriver::key, false },
        Command { "touch", &ScriptDriver::touch, false },
        Command { "get", &ScriptDriver::get, false },
        Command { "set", &ScriptDriver::set, false },
        Command { "focus", &ScriptDriver::focus, false },
        Command { "beeps", &ScriptDriver::beeps, true },
        Command { "running", &ScriptDriver::running, true },
        Command { "shot", &ScriptDriver::shot, false },
    };
    // Exact, case-sensitive match on the verb.
    auto const found = std::ranges::find(commands, verb, &Command::verb);
    if (found == commands.end())
        throw BadScriptLine("unknown command " + quoted(verb));
    return *found;
}

void ScriptDriver::execute(const ScriptLine& line, std::ostream& out)
{
    Command const& command = command_for(line.verb);
    // The command is looked up before the ended check, so an unknown verb is reported as unknown
    // even after the end.
    if (!m_form.is_running() && !command.allowed_after_end)
        throw BadScriptLine("the program has ended; only running and beeps are accepted");
    (this->*command.handler)(line.argument, out);
}

ControlRef ScriptDriver::control_named(std::string_view name) const
{
    // An exact name, including an element such as "Image3(2)", is found directly.
    if (auto const control = m_form.find(name))
        return *control;
    // A control array named without an index, or with one it has no element for.
    std::string_view array = name;
    // "Image3(9)" gives array "Image3"; a name without a closing ")" is taken whole.
    if (auto const open = name.find('('); open != std::string_view::npos && name.ends_with(')'))
        array = name.substr(0, open);
    std::vector<int> indexes;
    for (ControlRef const& each : m_form.controls()) {
        auto const& id = std::visit([](auto* control) -> const ControlId& { return control->id(); }, each);
        // Only indexed controls of that name count, so an unknown plain name ends with "no control
        // named".
        if (id.index && id.name == array)
            indexes.push_back(*id.index);
    }
    std::ranges::sort(indexes);
    if (indexes.empty())
        throw BadScriptLine("no control named " + quoted(name));
    std::string const elements = list_elements(array, indexes);
    // E.g. "Image3" alone gives "Image3 is a control array; name one of its elements: Image3(0) to
    // Image3(5)".
    if (array == name)
        throw BadScriptLine(std::string(name) + " is a control array; name one of its elements: " + elements);
    throw BadScriptLine(
        "no control named " + quoted(name) + "; the elements of " + std::string(array) + " are " + elements);
}

template<typename Kind>
Kind& ScriptDriver::control_of_kind(std::string_view name, std::string_view kind) const
{
    ControlRef const control = control_named(name);
    // The name is resolved first, so a missing name and a wrong kind give different messages.
    if (!std::holds_alternative<Kind*>(control))
        throw BadScriptLine(std::string(name) + " is not a " + std::string(kind));
    return *std::get<Kind*>(control);
}

void ScriptDriver::advance(std::string_view argument, std::ostream&)
{
    Milliseconds const span = parse_milliseconds(argument);
    auto const now = std::chrono::duration_cast<Milliseconds>(m_clock.now());
    // Compares the span with the room left on the clock: at 10 ms before the end, advance 20 is
    // refused.
    if (span > kClockEnd - now)
        throw BadScriptLine("the form's clock stops at " + std::to_string(kClockEnd.count())
            + " milliseconds (a hundred years), and it is at " + std::to_string(now.count()));
    // The deadline is built from the clock's own now, not from the truncated milliseconds used in
    // the check.
    m_form.advance(m_clock, m_clock.now() + span);
}

void ScriptDriver::tick(std::string_view argument, std::ostream&)
{
    expect_argument(argument, "timer name");
    control_of_kind<Timer>(argument, "timer").raise_now();
}

void ScriptDriver::click(std::string_view argument, std::ostream&)
{
    expect_argument(argument, "button name");
    auto& button = control_of_kind<CommandButton>(argument, "command button");
    // A hidden button is refused before the form sees the click.
    if (!button.is_visible())
        throw BadScriptLine(button.name() + " is hidden and cannot be clicked");
    m_form.click(button);
}

void ScriptDriver::key(std::string_view argument, std::ostream&)
{
    auto const found = std::ranges::find(kKeyNames, argument, &KeyName::name);
    if (found == kKeyNames.end()) {
        std::string keys;
        // The list is built from kKeyNames, so the message always matches the table.
        for (KeyName const& each : kKeyNames)
            keys += (keys.empty() ? "" : ", ") + std::string(each.name);
        throw BadScriptLine("unknown key " + quoted(argument) + "; the keys are " + keys);
    }
    m_form.key_down(found->key);
}

void ScriptDriver::touch(std::string_view argument, std::ostream&)
{
    using TouchCall = void (Form::*)(FingerId, PixelPoint);
    struct Phase {
        std::string_view name;
        TouchCall call;
    };
    static constexpr std::array kPhases {
        Phase { "down", &Form::touch_down },
        Phase { "move", &Form::touch_move },
        Phase { "up", &Form::touch_up },
    };
    // Expects exactly "PHASE ID X Y", e.g. "touch down 1 30 40".
    auto const [phase_name, after_phase] = split_word(argument);
    auto const phase = std::ranges::find(kPhases, phase_name, &Phase::name);
    if (phase == kPhases.end())
        throw BadScriptLine("expected touch down|move|up ID X Y, not " + quoted(argument));
    auto const [id, after_id] = split_word(after_phase);
    auto const [x, after_x] = split_word(after_id);
    auto const [y, rest] = split_word(after_x);
    // A fifth word is refused.
    expect_no_argument(rest);
    // An empty y means fewer than four words were given.
    if (y.empty())
        throw BadScriptLine("expected touch down|move|up ID X Y, not " + quoted(argument));
    auto const finger = parse_touch_number<FingerId>(id, "finger id");
    PixelPoint const point { parse_touch_number<int>(x, "coordinate"), parse_touch_number<int>(y, "coordinate") };
    (m_form.*phase->call)(finger, point);
}

void ScriptDriver::get(std::string_view argument, std::ostream& out)
{
    // The shape of NAME.PROP is checked before the control is looked up.
    auto const [name, property] = split_property(argument);
    out << m_properties.get(control_named(name), property) << '\n';
}

void ScriptDriver::set(std::string_view argument, std::ostream&)
{
    // The value is the whole rest of the line, blanks inside included: "set Label1.Caption Hello
    // world" writes "Hello world".
    auto const [target, value] = split_word(argument);
    if (value.empty())
        throw BadScriptLine("missing value");
    auto const [name, property] = split_property(target);
    m_properties.set(control_named(name), property, value);
}

void ScriptDriver::focus(std::string_view argument, std::ostream& out)
{
    expect_no_argument(argument);
    CommandButton const* focused = m_form.focused_button();
    // Prints "-" when no button has the focus.
    out << (focused ? focused->name() : "-") << '\n';
}

void ScriptDriver::beeps(std::string_view argument, std::ostream& out)
{
    expect_no_argument(argument);
    // The count is read before take(), and prints after the tones as e.g. "440/200 and 3 more".
    std::size_t const not_kept = m_speaker.not_kept();
    out << format_tones(m_speaker.take());
    if (not_kept > 0)
        out << " and " << not_kept << " more";
    out << '\n';
}

void ScriptDriver::running(std::string_view argument, std::ostream& out)
{
    expect_no_argument(argument);
    out << format_value(m_form.is_running()) << '\n';
}

void ScriptDriver::shot(std::string_view argument, std::ostream&)
{
    expect_argument(argument, "file name");
    std::string const file(argument);
    // A supplied callback replaces drawing and writing entirely.
    if (m_shot) {
        m_shot(file);
        return;
    }
    // Made on the first shot only; later shots repaint the same canvas.
    if (!m_canvas)
        m_canvas = std::make_unique<OffscreenCanvas>(m_form, m_typesetter);
    m_canvas->paint();
    try {
        // A file that cannot be written becomes a bad line, so the run ends with status 2 rather
        // than 1.
        m_canvas->save_png(file);
    } catch (const std::runtime_error& error) {
        // A file that cannot be written is a bad name, as a control that is not there is.
        throw BadScriptLine(error.what());
    }
}

}
