/*
 * Holds a control array's elements, each owned through a unique pointer so references to it stay
 * valid as more are added, and numbers them in the order they are added.
 */
#pragma once

#include "platform/base/runtime_error.h"
#include "platform/controls/control.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The elements of a control array, reached by their Index, from 0 upward.
template<typename Element>
class ControlArray {
public:
    explicit ControlArray(std::string name)
        : m_name(std::move(name))
    {
    }

    const std::string& name() const { return m_name; }

    template<typename Design>
    Element& add(Design design)
    {
        // The new element's Index is the count before it, so indices run 0, 1, 2 without gaps.
        auto const index = static_cast<std::int16_t>(m_elements.size());
        m_elements.push_back(std::make_unique<Element>(ControlId { m_name, index }, std::move(design)));
        return *m_elements.back();
    }

    Element& operator[](int index) const
    {
        // An Index outside the elements, as 5 in an array of five, is error 340 naming the element
        // as "Name(5)".
        if (index < 0 || index >= size())
            throw RuntimeError(ErrorKind::ControlArrayElementMissing, m_name + "(" + std::to_string(index) + ")");
        return *m_elements[static_cast<std::size_t>(index)];
    }

    int size() const { return static_cast<int>(m_elements.size()); }

    auto begin() const { return Iterator { m_elements.begin() }; }
    auto end() const { return Iterator { m_elements.end() }; }

private:
    using Storage = std::vector<std::unique_ptr<Element>>;

    struct Iterator {
        typename Storage::const_iterator position;
        // Dereferences twice, so a range-for loop yields the element itself rather than its
        // pointer.
        Element& operator*() const { return **position; }
        Iterator& operator++()
        {
            ++position;
            return *this;
        }
        bool operator==(const Iterator&) const = default;
    };

    std::string m_name;
    Storage m_elements;
};

}
