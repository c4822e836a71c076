/*
 * Reads and writes control properties by name for the script. Each control kind has its own
 * property table, built once on first use from the shared position and visibility rows plus its
 * own rows. get and set visit the control variant, pick the table by the control's type, find the
 * row by its exact name and call its read or write function. A row with no write function is
 * read-only. Values go through format_value and parse_value, so they are written as text in their
 * usual form.
 */
#include "platform/script/properties.h"

#include "platform/script/values.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

namespace platform {

namespace {

// One property of one control kind: how it reads, and how it is written (empty: read-only).
template<typename Kind>
struct Property {
    // The name as the script writes it, matched exactly, case included.
    std::string_view name;
    // Gives the property's text as get prints it.
    std::function<std::string(const Kind&)> read;
    // Gets the form too, for properties whose value names another control.
    std::function<void(Kind&, std::string_view value, const Form&)> write;
};

template<typename Kind>
using Properties = std::vector<Property<Kind>>;

// A property read through a getter and shown in its usual text form.
template<typename Owner, typename Value>
auto reads(Value (Owner::*getter)() const)
{
    // Stores the member pointer and formats what the getter returns.
    return [getter](const Owner& control) { return format_value((control.*getter)()); };
}

// A property written through a setter from its usual text form.
template<typename Owner, typename Value>
auto writes(void (Owner::*setter)(Value))
{
    // remove_cvref lets a setter taking a const reference parse into the plain type.
    return [setter](Owner& control, std::string_view text, const Form&) {
        (control.*setter)(parse_value<std::remove_cvref_t<Value>>(text));
    };
}

// Left, Top, Width, Height and Visible, read-write as the kind allows.
enum class Placement { Fixed, Movable, Resizable };

template<typename Kind>
Properties<Kind> box_properties(Placement placement)
{
    // Rows 0 to 4 are Left, Top, Width, Height and Visible, in that order; the write assignments
    // below index into this order.
    Properties<Kind> rows {
        { "Left", reads(&VisualControl::left), {} },
        { "Top", reads(&VisualControl::top), {} },
        { "Width", reads(&VisualControl::width), {} },
        { "Height", reads(&VisualControl::height), {} },
        { "Visible", reads(&VisualControl::is_visible), {} },
    };
    // Movable and Resizable kinds can also write Left, Top and Visible; Fixed leaves all five
    // read-only.
    if (placement != Placement::Fixed) {
        rows[0].write = writes(&VisualControl::set_left);
        rows[1].write = writes(&VisualControl::set_top);
        rows[4].write = writes(&VisualControl::set_visible);
    }
    if (placement == Placement::Resizable) {
        // Only Resizable kinds can write Width and Height.
        rows[2].write = writes(&VisualControl::set_width);
        rows[3].write = writes(&VisualControl::set_height);
    }
    return rows;
}

template<typename Kind>
Properties<Kind> with(Properties<Kind> rows, std::initializer_list<Property<Kind>> more)
{
    // The kind's own rows come after the box rows.
    rows.insert(rows.end(), more);
    return rows;
}

std::string picture_holder(const Image& image)
{
    // An image with no picture reads "-"; otherwise it reads the name of the control that held the
    // picture in the design data.
    return image.picture().is_empty() ? "-" : image.picture().design_holder();
}

// Picture takes the picture of another image, named by the value.
void copy_picture(Image& image, std::string_view source_name, const Form& form)
{
    // The value must name an Image; any other kind of control counts as no image.
    auto const source = form.find(source_name);
    if (!source || !std::holds_alternative<Image*>(*source))
        throw BadScriptLine("no image named \"" + std::string(source_name) + "\"");
    // Copies the whole Picture, both the shared bitmap and its holder name.
    image.set_picture(std::get<Image*>(*source)->picture());
}

// Value can only be written True, which clicks the button.
void write_value(CommandButton& button, std::string_view text, const Form&)
{
    // Writing False is refused.
    if (!parse_bool(text))
        throw BadScriptLine("a button's Value can only be set True");
    button.set_value(true);
}

const Properties<Image>& properties_of(const Image&)
{
    // A function-local static, built on the first call and kept.
    static const auto table = with(box_properties<Image>(Placement::Resizable),
        {
            { "Picture", picture_holder, copy_picture },
            { "Stretch", reads(&Image::is_stretched), {} },
        });
    return table;
}

const Properties<Label>& properties_of(const Label&)
{
    static const auto table = with(box_properties<Label>(Placement::Resizable),
        {
            { "Caption", reads(&Label::caption), writes(&Label::set_caption) },
            { "ForeColor", reads(&Label::fore_color), writes(&Label::set_fore_color) },
            { "BackColor", reads(&Label::back_color), {} },
            { "BackStyle", reads(&Label::back_style), {} },
            { "Alignment", reads(&Label::alignment), {} },
            { "AutoSize", reads(&Label::is_auto_size), {} },
            { "TabIndex", reads(&Label::tab_index), {} },
            { "FontName", [](const Label& label) { return label.font().family; }, {} },
            { "FontSize", [](const Label& label) { return format_value(label.font().size_points); }, {} },
            { "FontBold", [](const Label& label) { return format_value(label.font().bold); }, {} },
        });
    return table;
}

const Properties<CommandButton>& properties_of(const CommandButton&)
{
    static const auto table = with(box_properties<CommandButton>(Placement::Movable),
        {
            { "Caption", reads(&CommandButton::caption), {} },
            { "BackColor", reads(&CommandButton::back_color), writes(&CommandButton::set_back_color) },
            { "Style", reads(&CommandButton::style), {} },
            { "TabIndex", reads(&CommandButton::tab_index), {} },
            { "Value", [](const CommandButton&) { return format_value(false); }, write_value },
        });
    return table;
}

const Properties<Timer>& properties_of(const Timer&)
{
    // A timer has no box rows, only Interval.
    static const Properties<Timer> table {
        { "Interval", reads(&Timer::interval), writes(&Timer::set_interval) },
    };
    return table;
}

const Properties<Shape>& properties_of(const Shape&)
{
    static const auto table = with(box_properties<Shape>(Placement::Fixed),
        {
            { "BackColor", reads(&Shape::back_color), {} },
            { "FillColor", reads(&Shape::fill_color), {} },
            { "BorderColor", reads(&Shape::border_color), {} },
            { "BorderWidth", reads(&Shape::border_width), {} },
        });
    return table;
}

const Properties<Line>& properties_of(const Line&)
{
    // A line is placed by its end points, so it has no Left or Top; Visible reads through
    // VisualControl.
    static const Properties<Line> table {
        { "X1", reads(&Line::x1), {} },
        { "Y1", reads(&Line::y1), {} },
        { "X2", reads(&Line::x2), {} },
        { "Y2", reads(&Line::y2), {} },
        { "Visible", reads(&VisualControl::is_visible), {} },
        { "BorderColor", reads(&Line::border_color), {} },
    };
    return table;
}

template<typename Kind>
const Property<Kind>& property_of(const Kind& control, std::string_view name)
{
    // The overload is chosen by the control's static type inside the visit.
    auto const& table = properties_of(control);
    auto const row = std::ranges::find(table, name, &Property<Kind>::name);
    if (row == table.end())
        throw BadScriptLine(control.name() + " has no property \"" + std::string(name) + "\"");
    return *row;
}

}

std::string PropertyAccess::get(const ControlRef& control, std::string_view property) const
{
    // The variant holds a pointer to the control, and the read function takes the control itself.
    return std::visit([&](auto* each) { return property_of(*each, property).read(*each); }, control);
}

void PropertyAccess::set(const ControlRef& control, std::string_view property, std::string_view value) const
{
    std::visit(
        [&](auto* each) {
            auto const& row = property_of(*each, property);
            // An empty write function marks the property read-only.
            if (!row.write)
                throw BadScriptLine(each->name() + "." + std::string(property) + " cannot be written");
            // Gets the form, for Picture's lookup of the source image.
            row.write(*each, value, m_form);
        },
        control);
}

}
