#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace platform {

// Keeps the values made for the keys most recently asked for, up to a count; past it, the value
// asked for least recently goes. Values are made once per key while they are kept.
template<typename Key, typename Value>
class RecentCache {
public:
    explicit RecentCache(std::size_t capacity)
        : m_capacity(capacity)
    {
    }

    // The value kept for the key, made by `make()` if it is not kept; the reference holds until a
    // later call makes a value for another key.
    template<typename Make>
    Value& obtain(const Key& key, Make&& make)
    {
        if (auto const found = m_index.find(key); found != m_index.end()) {
            m_entries.splice(m_entries.begin(), m_entries, found->second);
            return found->second->second;
        }
        m_entries.emplace_front(key, make());
        m_index.emplace(key, m_entries.begin());
        if (m_entries.size() > m_capacity) {
            m_index.erase(m_entries.back().first);
            m_entries.pop_back();
        }
        return m_entries.front().second;
    }

    std::size_t size() const { return m_entries.size(); }

private:
    using Entry = std::pair<Key, Value>;
    std::size_t m_capacity;
    std::list<Entry> m_entries; // the most recently asked for first
    std::map<Key, typename std::list<Entry>::iterator> m_index;
};

}
