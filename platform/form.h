#pragma once

#include "platform/base/clock.h"
#include "platform/base/virtual_clock.h"
#include "platform/controls/command_button.h"
#include "platform/controls/form_context.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/line.h"
#include "platform/controls/shape.h"
#include "platform/controls/timer.h"
#include "platform/controls/visual_control.h"
#include "platform/drawing/picture.h"
#include "platform/finger_zones.h"
#include "platform/text/text_measurer.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class Painter;

// Any control of the form, by kind; for tools that reach controls by name, never for the game.
using ControlRef = std::variant<Image*, Label*, CommandButton*, Timer*, Shape*, Line*>;

enum class Key { Tab, ShiftTab, Up, Down, Left, Right, Space, Enter };

// A finger on a touch screen, as the system numbers it from the moment it lands until it lifts.
using FingerId = std::int64_t;

// A form: its window attributes, its controls, the focus, its timers and its lifecycle.
// Events reach the game only through the controls' and the form's event members.
class Form : public FormContext {
public:
    struct Design {
        std::string name;
        std::string caption;
        PixelSize client_size;
        Colour back_color = kWindowBackground;
        Picture picture;
    };

    Form(Design design, Clock& clock, TextMeasurer& measurer);

    const std::string& name() const { return m_design.name; }
    const std::string& caption() const { return m_design.caption; }
    PixelSize client_size() const { return m_design.client_size; }
    Colour back_color() const { return m_design.back_color; }
    const Picture& picture() const { return m_design.picture; }

    // Raised once, before the window first shows.
    std::function<void()> on_load;

    // Lifecycle: Load, then the window shows and the first button in tab order takes the focus.
    void load();
    bool is_shown() const { return m_shown; }
    // Unload of the only form, and End, both end the program; no further event runs.
    void unload() { stop(); }
    void end() { stop(); }
    bool is_running() const override { return m_running; }

    // Focus and input.
    CommandButton* focused_button() const { return m_focused; }
    void set_focus(CommandButton& button);
    void focus_next();
    void focus_previous();
    void key_down(Key key);
    void mouse_down(PixelPoint point);
    void mouse_move(PixelPoint point);
    void mouse_up(PixelPoint point);
    // Fingers, each pressing on its own: a finger presses the button of its finger zone nearest to
    // it, or else the button under it, which takes the focus as under the mouse. While it stays in
    // that zone (or on that button) the button under it takes the focus as it passes, without a
    // click; lifting it there clicks the button under it. A finger that leaves first clicks nothing,
    // and a finger that lands on no button presses nothing and keeps no other finger from pressing.
    void touch_down(FingerId finger, PixelPoint point);
    void touch_move(FingerId finger, PixelPoint point);
    void touch_up(FingerId finger, PixelPoint point);
    // A whole mouse click at the middle of a visible button.
    void click(CommandButton& button);
    CommandButton* button_at(PixelPoint point) const;

    // Timers: when the next tick is due, and running the ticks due by now, one per timer
    // (several due at once run in the order they were added: the design adds them in the order of
    // their names).
    std::optional<TimePoint> next_due() const;
    void run_due_timers(TimePoint now);
    // Virtual time: every tick due up to and including `until` runs at its due time.
    void advance(VirtualClock& clock, TimePoint until);

    // Drawing: what changed since the last call, and painting a part of the client area.
    std::vector<PixelRect> take_damage();
    bool has_damage() const { return !m_damage.empty(); }
    void paint(Painter& painter, const PixelRect& clip) const;

    // The drawn controls other than buttons, from the bottom (drawn first) to the top.
    const std::vector<VisualControl*>& stacking_order() const { return m_bottom_first; }
    // Every control, in creation order.
    const std::vector<ControlRef>& controls() const { return m_controls; }
    // Lookup by name ("Label7", "Image3(11)"), for the scripted driver and tests.
    std::optional<ControlRef> find(std::string_view name) const;

    // FormContext
    void invalidate(const PixelRect& area) override;
    TimePoint now() const override { return m_clock.now(); }
    PixelSize measure_text(const DesignFont& font, std::string_view text) override;

protected:
    // Called by the design data while the form is created; raises no event.
    template<typename T>
    T& add(T& control)
    {
        control.attach(*this);
        m_controls.emplace_back(&control);
        if constexpr (std::is_same_v<T, CommandButton>)
            m_buttons.push_back(&control);
        if constexpr (std::is_same_v<T, Timer>)
            m_timers.push_back(&control);
        return control;
    }
    // A larger place for fingers than the buttons' own rectangles (finger_zones.h).
    void add_finger_zone(PixelRect area, std::vector<CommandButton*> buttons)
    {
        m_finger_zones.add({ area, std::move(buttons) });
    }
    // The drawn controls other than buttons, from the top (drawn last) to the bottom.
    void set_stacking_order(std::vector<VisualControl*> top_first);

private:
    // What a finger on the form presses: a button of its zone, or the button it landed on.
    struct FingerPress {
        FingerId finger;
        const FingerZones::Zone* zone;
        CommandButton* button;
    };

    void stop();
    std::vector<FingerPress>::iterator finger_press(FingerId finger);
    bool keeps_pressed(const FingerPress& press, PixelPoint point) const;
    void release(CommandButton& button);
    std::vector<CommandButton*> focus_order() const;
    void move_focus(int step);

    Design m_design;
    Clock& m_clock;
    TextMeasurer& m_measurer;
    std::vector<ControlRef> m_controls;
    std::vector<CommandButton*> m_buttons;
    std::vector<Timer*> m_timers;
    std::vector<VisualControl*> m_bottom_first;
    std::vector<PixelRect> m_damage;
    CommandButton* m_focused = nullptr;
    CommandButton* m_pressed = nullptr;
    FingerZones m_finger_zones;
    std::vector<FingerPress> m_finger_presses;
    bool m_running = true;
    bool m_shown = false;
};

}
