/*
 * Holds a form's controls and routes keyboard, mouse and finger input into focus changes, pressed
 * looks and clicks. Each handler checks m_running again after set_focus, because a GotFocus
 * handler may end the program; stop then clears every pending press. Timers are run in due order
 * by run_due_timers, or stepped through virtual time by advance. invalidate collects merged damage
 * rectangles, which take_damage hands over and paint redraws: background, picture, stacked
 * controls, then buttons.
 */
#include "platform/form.h"

#include "platform/drawing/painter.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// The damage list stays short: past this many separate areas they merge into one.
constexpr std::size_t kMaxDamageAreas = 8;

// Integer halves round down; (10,10,5,4) gives (12,12).
PixelPoint centre_of(const PixelRect& rect)
{
    return { rect.x + rect.width / 2, rect.y + rect.height / 2 };
}

}

// clock and measurer are held by reference and must outlive the form.
Form::Form(Design design, Clock& clock, TextMeasurer& measurer)
    : m_design(std::move(design))
    , m_clock(clock)
    , m_measurer(measurer)
{
}

// If on_load ends the program, the form is never shown and no button takes the focus. Otherwise
// the whole client area is damaged and the button with the lowest tab_index gets the focus.
void Form::load()
{
    if (on_load && m_running)
        on_load();
    if (!m_running)
        return;
    m_shown = true;
    invalidate({ 0, 0, m_design.client_size.width, m_design.client_size.height });
    auto const order = focus_order();
    if (!order.empty())
        set_focus(*order.front());
}

void Form::stop()
{
    // Forgetting the mouse press and every finger press ensures a later mouse_up or touch_up
    // clicks nothing.
    m_running = false;
    m_pressed = nullptr;
    m_finger_presses.clear();
}

std::vector<CommandButton*> Form::focus_order() const
{
    std::vector<CommandButton*> order;
    for (CommandButton* button : m_buttons) {
        if (button->can_take_focus())
            order.push_back(button);
    }
    std::ranges::sort(order, {}, &CommandButton::tab_index);
    return order;
}

void Form::set_focus(CommandButton& button)
{
    // Refocusing the focused button returns early, so GotFocus does not run twice; the old button
    // loses its focus mark before got_focus runs last.
    if (!m_running || !button.can_take_focus() || m_focused == &button)
        return;
    if (m_focused)
        m_focused->set_has_focus(false);
    m_focused = &button;
    button.set_has_focus(true);
    button.got_focus();
}

void Form::move_focus(int step)
{
    auto const order = focus_order();
    if (order.empty())
        return;
    auto const here = std::ranges::find(order, m_focused);
    auto const count = static_cast<long>(order.size());
    long next = 0;
    // The index wraps both ways: with 4 buttons, step +1 from index 3 gives (3+1+4)%4 = 0, and
    // step -1 from 0 gives 3. When the focused button is not in the order, the first button takes
    // the focus whatever the step.
    if (here != order.end())
        next = ((here - order.begin()) + step + count) % count;
    set_focus(*order[static_cast<std::size_t>(next)]);
}

void Form::focus_next()
{
    move_focus(+1);
}
void Form::focus_previous()
{
    move_focus(-1);
}

void Form::key_down(Key key)
{
    if (!m_running)
        return;
    switch (key) {
    case Key::Tab:
    case Key::Down:
    case Key::Right:
        // Arrow keys move the focus just as Tab and Shift+Tab do.
        focus_next();
        break;
    case Key::ShiftTab:
    case Key::Up:
    case Key::Left:
        focus_previous();
        break;
    case Key::Space:
    case Key::Enter:
        // A procedure may have hidden the focused button; a hidden button takes no click.
        if (m_focused && m_focused->can_take_focus())
            m_focused->click();
        break;
    }
}

CommandButton* Form::button_at(PixelPoint point) const
{
    // Buttons created later lie over earlier ones.
    for (auto it = m_buttons.rbegin(); it != m_buttons.rend(); ++it) {
        if ((*it)->is_visible() && (*it)->pixel_bounds().contains(point))
            return *it;
    }
    return nullptr;
}

void Form::mouse_down(PixelPoint point)
{
    // A press only shows the button down; the click waits for mouse_up inside the same button.
    CommandButton* button = m_running ? button_at(point) : nullptr;
    if (!button)
        return;
    set_focus(*button);
    if (!m_running || !button->is_visible())
        return; // GotFocus ended the program or hid the button
    m_pressed = button;
    button->set_pressed(true);
}

void Form::mouse_move(PixelPoint point)
{
    // m_pressed stays set while the pointer is outside, so moving back over the button shows it
    // pressed again.
    if (m_pressed)
        m_pressed->set_pressed(m_pressed->pixel_bounds().contains(point));
}

void Form::mouse_up(PixelPoint point)
{
    // The press is cleared before click runs, so a handler that presses again starts from no
    // press.
    CommandButton* button = std::exchange(m_pressed, nullptr);
    if (!button)
        return;
    button->set_pressed(false);
    if (m_running && button->is_visible() && button->pixel_bounds().contains(point))
        button->click();
}

std::vector<Form::FingerPress>::iterator Form::finger_press(FingerId finger)
{
    return std::ranges::find(m_finger_presses, finger, &FingerPress::finger);
}

bool Form::keeps_pressed(const FingerPress& press, PixelPoint point) const
{
    // A zone press holds for the whole zone area; otherwise it holds only over the button itself.
    return press.zone ? press.zone->area.contains(point) : press.button->pixel_bounds().contains(point);
}

void Form::release(CommandButton& button)
{
    // Another finger, or the mouse, may still hold the same button down.
    bool const still_held = &button == m_pressed
        || std::ranges::find(m_finger_presses, &button, &FingerPress::button) != m_finger_presses.end();
    if (!still_held)
        button.set_pressed(false);
}

void Form::touch_down(FingerId finger, PixelPoint point)
{
    // No finger press starts after the program ends.
    if (!m_running)
        return;
    // A finger the system never lifted is forgotten, without a click.
    if (auto const lost = finger_press(finger); lost != m_finger_presses.end()) {
        CommandButton& button = *lost->button;
        m_finger_presses.erase(lost);
        release(button);
    }
    FingerZones::Zone const* zone = m_finger_zones.zone_at(point);
    // A finger zone takes precedence over the button directly under the point.
    CommandButton* button = zone ? FingerZones::nearest(*zone, point) : button_at(point);
    if (!button)
        return;
    set_focus(*button);
    if (!m_running || !button->is_visible())
        return; // GotFocus ended the program or hid the button
    m_finger_presses.push_back({ finger, zone, button });
    button->set_pressed(true);
}

void Form::touch_move(FingerId finger, PixelPoint point)
{
    auto press = finger_press(finger);
    if (press == m_finger_presses.end())
        return;
    // Leaving the area unpresses the button but keeps the record, so coming back presses it again.
    if (!keeps_pressed(*press, point)) {
        press->button->set_pressed(false);
        return;
    }
    // When every button of the zone is hidden, nearest is null and the press stays on its current
    // button.
    CommandButton* nearest = press->zone ? FingerZones::nearest(*press->zone, point) : press->button;
    if (nearest && nearest != press->button) {
        CommandButton& left_behind = *std::exchange(press->button, nearest);
        release(left_behind);
        set_focus(*nearest);
        // GotFocus may have ended the program, which forgets every finger.
        press = finger_press(finger);
        if (press == m_finger_presses.end())
            return;
    }
    // A hidden button is never shown pressed.
    press->button->set_pressed(press->button->is_visible());
}

void Form::touch_up(FingerId finger, PixelPoint point)
{
    // The place where the finger lifts counts as its last move: the button under it has the focus
    // before it clicks.
    touch_move(finger, point);
    auto const press = finger_press(finger);
    if (press == m_finger_presses.end())
        return;
    // The press is copied before erase so that release sees this finger gone and its button is
    // still reachable.
    FingerPress const lifted = *press;
    m_finger_presses.erase(press);
    release(*lifted.button);
    if (m_running && lifted.button->is_visible() && keeps_pressed(lifted, point))
        lifted.button->click();
}

void Form::click(CommandButton& button)
{
    // This goes through the mouse path, so focus and GotFocus happen as with a real click; a
    // visible button lying over the centre is the one clicked.
    PixelPoint const centre = centre_of(button.pixel_bounds());
    mouse_down(centre);
    mouse_up(centre);
}

std::optional<TimePoint> Form::next_due() const
{
    std::optional<TimePoint> earliest;
    // A stopped program has nothing due.
    if (!m_running)
        return earliest;
    for (Timer const* timer : m_timers) {
        auto const due = timer->next_due();
        if (due && (!earliest || *due < *earliest))
            earliest = due;
    }
    return earliest;
}

void Form::run_due_timers(TimePoint now)
{
    // Each pass runs the earliest due timer; ties go to the timer created first (Timer1, Timer2, ...).
    // A timer that ran is due again only after now, so each runs at most once.
    while (m_running) {
        // Each pass rescans all timers, since a fired timer's handler may change the others or
        // stop the program.
        Timer* earliest = nullptr;
        for (Timer* timer : m_timers) {
            auto const due = timer->next_due();
            if (due && *due <= now && (!earliest || *due < *earliest->next_due()))
                earliest = timer;
        }
        if (!earliest)
            return;
        earliest->fire(now);
    }
}

void Form::advance(VirtualClock& clock, TimePoint until)
{
    for (auto due = next_due(); due && *due <= until; due = next_due()) {
        // The clock never moves backward. A timer due at 100 and then at 300, advanced to 200,
        // sets the clock to 100, runs the tick, and the final set moves the clock to 200.
        clock.set(std::max(*due, clock.now()));
        run_due_timers(clock.now());
    }
    if (until > clock.now())
        clock.set(until);
}

void Form::invalidate(const PixelRect& area)
{
    PixelRect const client { 0, 0, m_design.client_size.width, m_design.client_size.height };
    // Damage outside the client area is dropped.
    PixelRect rect = area.intersected(client);
    if (rect.is_empty())
        return;
    // Two areas merge when painting their bounding box costs no more than painting both, so a move
    // (old and new place overlapping) is one area while changes far apart stay separate.
    auto const area_of = [](const PixelRect& r) { return static_cast<long>(r.width) * r.height; };
    // After each merge the scan restarts, because the grown rectangle may now merge with areas it
    // passed. For example, (0,0,10,10) and (5,0,10,10) unite into 150 pixels, no more than 200, so
    // they merge; (0,0,10,10) and (100,100,10,10) would cost 12100, so they stay apart.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = m_damage.begin(); it != m_damage.end(); ++it) {
            PixelRect const both = rect.united(*it);
            if (area_of(both) <= area_of(rect) + area_of(*it)) {
                rect = both;
                m_damage.erase(it);
                merged = true;
                break;
            }
        }
    }
    m_damage.push_back(rect);
    if (m_damage.size() > kMaxDamageAreas) {
        PixelRect all;
        for (auto const& each : m_damage)
            all = all.united(each);
        m_damage = { all };
    }
}

std::vector<PixelRect> Form::take_damage()
{
    // This leaves the list empty, so has_damage is false until the next invalidate.
    return std::exchange(m_damage, {});
}

PixelSize Form::measure_text(const DesignFont& font, std::string_view text)
{
    return m_measurer.measure(font, text);
}

void Form::set_stacking_order(std::vector<VisualControl*> top_first)
{
    // The list is stored reversed, so paint can walk it from the bottom up.
    m_bottom_first.assign(top_first.rbegin(), top_first.rend());
}

void Form::paint(Painter& painter, const PixelRect& clip) const
{
    PixelRect const client { 0, 0, m_design.client_size.width, m_design.client_size.height };
    PixelRect picture_area;
    if (!m_design.picture.is_empty())
        picture_area = { 0, 0, m_design.picture.bitmap()->width(), m_design.picture.bitmap()->height() };
    // The background colour shows only where the picture does not reach.
    if (clip.intersected(picture_area) != clip.intersected(client))
        painter.fill_rect(client, to_rgb(m_design.back_color));
    if (!picture_area.is_empty())
        painter.draw_bitmap(*m_design.picture.bitmap(), picture_area);
    for (VisualControl const* control : m_bottom_first) {
        if (control->is_visible() && control->pixel_bounds().intersects(clip))
            control->paint(painter);
    }
    // Buttons are painted after every other control, so they always lie on top.
    for (CommandButton const* button : m_buttons) {
        if (button->is_visible() && button->pixel_bounds().intersects(clip))
            button->paint(painter);
    }
}

std::optional<ControlRef> Form::find(std::string_view name) const
{
    // The first control in creation order with the name wins.
    for (ControlRef const& ref : m_controls) {
        bool const match = std::visit([&](auto* control) { return control->name() == name; }, ref);
        if (match)
            return ref;
    }
    return std::nullopt;
}

}
