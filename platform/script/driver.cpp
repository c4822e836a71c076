#include "platform/script/driver.h"

#include "platform/offscreen.h"
#include "platform/runtime_error.h"
#include "platform/script/recording_speaker.h"
#include "platform/script/values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <istream>
#include <ostream>
#include <string>
#include <utility>

namespace platform {

namespace {

constexpr std::string_view kSpaces = " \t";

struct KeyName {
    std::string_view name;
    Key key;
};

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
    return "\"" + std::string(text) + "\"";
}

void expect_no_argument(std::string_view argument)
{
    if (!argument.empty())
        throw BadScriptLine("unexpected " + quoted(argument));
}

void expect_argument(std::string_view argument, std::string_view what)
{
    if (argument.empty())
        throw BadScriptLine("missing " + std::string(what));
}

// "Image3(11).Top" as the control's name and the property's.
std::pair<std::string_view, std::string_view> split_property(std::string_view target)
{
    auto const dot = target.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == target.size()
        || target.find_first_of(kSpaces) != std::string_view::npos)
        throw BadScriptLine("expected NAME.PROPERTY, not " + quoted(target));
    return { target.substr(0, dot), target.substr(dot + 1) };
}

Milliseconds parse_milliseconds(std::string_view text)
{
    std::int64_t ms = 0;
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), ms);
    if (text.empty() || error != std::errc {} || end != text.data() + text.size() || ms < 0)
        throw BadScriptLine("malformed milliseconds " + quoted(text));
    return Milliseconds(ms);
}

std::string format_tones(const std::vector<Tone>& tones)
{
    if (tones.empty())
        return "-";
    std::string text;
    for (Tone const& tone : tones) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(tone.frequency_hz) + "/" + std::to_string(tone.duration_ms);
    }
    return text;
}

}

std::optional<ScriptLine> parse_script_line(std::string_view line)
{
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    auto const start = line.find_first_not_of(kSpaces);
    if (start == std::string_view::npos || line[start] == '#')
        return std::nullopt;
    line.remove_prefix(start);
    auto const space = line.find(' ');
    if (space == std::string_view::npos)
        return ScriptLine { line, {} };
    return ScriptLine { line.substr(0, space), line.substr(space + 1) };
}

ScriptDriver::ScriptDriver(Form& form, VirtualClock& clock, RecordingSpeaker& speaker, Typesetter& typesetter)
    : m_form(form)
    , m_clock(clock)
    , m_speaker(speaker)
    , m_typesetter(typesetter)
    , m_properties(form)
{
}

int ScriptDriver::run(std::istream& in, std::ostream& out, std::ostream& err)
{
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        auto const line = parse_script_line(text);
        if (!line)
            continue;
        try {
            execute(*line, out);
            out.flush();
        } catch (const BadScriptLine& bad) {
            out.flush();
            err << "line " << number << ": " << bad.what() << ": " << text << std::endl;
            return 2;
        } catch (const RuntimeError& error) {
            out.flush();
            err << error.what() << std::endl;
            return 1;
        }
    }
    return 0;
}

const ScriptDriver::Command& ScriptDriver::command_for(std::string_view verb)
{
    static constexpr std::array commands {
        Command { "advance", &ScriptDriver::advance, false },
        Command { "tick", &ScriptDriver::tick, false },
        Command { "click", &ScriptDriver::click, false },
        Command { "key", &ScriptDriver::key, false },
        Command { "get", &ScriptDriver::get, false },
        Command { "set", &ScriptDriver::set, false },
        Command { "focus", &ScriptDriver::focus, false },
        Command { "beeps", &ScriptDriver::beeps, true },
        Command { "running", &ScriptDriver::running, true },
        Command { "shot", &ScriptDriver::shot, false },
    };
    auto const found = std::ranges::find(commands, verb, &Command::verb);
    if (found == commands.end())
        throw BadScriptLine("unknown command " + quoted(verb));
    return *found;
}

void ScriptDriver::execute(const ScriptLine& line, std::ostream& out)
{
    Command const& command = command_for(line.verb);
    if (!m_form.is_running() && !command.allowed_after_end)
        throw BadScriptLine("the program has ended; only running and beeps are accepted");
    (this->*command.handler)(line.argument, out);
}

ControlRef ScriptDriver::control_named(std::string_view name) const
{
    auto const control = m_form.find(name);
    if (!control)
        throw BadScriptLine("no control named " + quoted(name));
    return *control;
}

template<typename Kind>
Kind& ScriptDriver::control_of_kind(std::string_view name, std::string_view kind) const
{
    ControlRef const control = control_named(name);
    if (!std::holds_alternative<Kind*>(control))
        throw BadScriptLine(std::string(name) + " is not a " + std::string(kind));
    return *std::get<Kind*>(control);
}

void ScriptDriver::advance(std::string_view argument, std::ostream&)
{
    Milliseconds const span = parse_milliseconds(argument);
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
    if (!button.is_visible())
        throw BadScriptLine(button.name() + " is hidden and cannot be clicked");
    m_form.click(button);
}

void ScriptDriver::key(std::string_view argument, std::ostream&)
{
    auto const found = std::ranges::find(kKeyNames, argument, &KeyName::name);
    if (found == kKeyNames.end())
        throw BadScriptLine("unknown key " + quoted(argument));
    m_form.key_down(found->key);
}

void ScriptDriver::get(std::string_view argument, std::ostream& out)
{
    auto const [name, property] = split_property(argument);
    out << m_properties.get(control_named(name), property) << '\n';
}

void ScriptDriver::set(std::string_view argument, std::ostream&)
{
    auto const space = argument.find(' ');
    if (space == std::string_view::npos)
        throw BadScriptLine("missing value");
    auto const [name, property] = split_property(argument.substr(0, space));
    m_properties.set(control_named(name), property, argument.substr(space + 1));
}

void ScriptDriver::focus(std::string_view argument, std::ostream& out)
{
    expect_no_argument(argument);
    CommandButton const* focused = m_form.focused_button();
    out << (focused ? focused->name() : "-") << '\n';
}

void ScriptDriver::beeps(std::string_view argument, std::ostream& out)
{
    expect_no_argument(argument);
    out << format_tones(m_speaker.take()) << '\n';
}

void ScriptDriver::running(std::string_view argument, std::ostream& out)
{
    expect_no_argument(argument);
    out << format_value(m_form.is_running()) << '\n';
}

void ScriptDriver::shot(std::string_view argument, std::ostream&)
{
    expect_argument(argument, "file name");
    OffscreenCanvas canvas(m_form, m_typesetter);
    canvas.paint();
    canvas.save_png(std::string(argument));
}

}
