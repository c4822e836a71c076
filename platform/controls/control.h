#pragma once

#include "platform/controls/form_context.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// A control's design name, and its Index when it is an element of a control array.
struct ControlId {
    std::string name;
    std::optional<std::int16_t> index {};

    std::string to_string() const; // "Label7", "Image3(11)"
    friend bool operator==(const ControlId&, const ControlId&) = default;
};

class Control {
public:
    explicit Control(ControlId id)
        : m_id(std::move(id))
    {
    }
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const ControlId& id() const { return m_id; }
    std::string name() const { return m_id.to_string(); }

    // Joins the form; from then on changes are drawn and events are raised.
    virtual void attach(FormContext& context) { m_context = &context; }

protected:
    FormContext* context() const { return m_context; }
    bool can_raise_events() const { return m_context && m_context->is_running(); }

    // Runs an event's procedure, if one is bound, while the program runs.
    void raise(const std::function<void()>& event) const
    {
        if (event && can_raise_events())
            event();
    }

private:
    ControlId m_id;
    FormContext* m_context = nullptr;
};

}
