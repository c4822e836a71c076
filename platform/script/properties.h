#pragma once

#include "platform/form.h"

#include <string>
#include <string_view>

namespace platform {

// Reads and writes the properties of a form's controls by name, as text, for the scripted driver.
// Each control kind has one table of the properties a script may read, and of those it may
// write; a write goes through the control's setter, with every consequence a procedure's write
// has (a Caption write runs Change, a Value write runs Click). Unknown properties, read-only
// properties and malformed values throw BadScriptLine.
class PropertyAccess {
public:
    explicit PropertyAccess(const Form& form)
        : m_form(form)
    {
    }

    std::string get(const ControlRef& control, std::string_view property) const;
    void set(const ControlRef& control, std::string_view property, std::string_view value) const;

private:
    const Form& m_form;
};

}
