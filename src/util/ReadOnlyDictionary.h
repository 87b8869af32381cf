#pragma once
#include <cstddef>
#include <ranges>
#include <span>
#include <stdexcept>
#include <utility>

#include "util/NotSupportedError.h"

namespace stylora {

// A read-only view of a map (std::map, std::unordered_map or alike) that the
// view does not own: reads go straight to the wrapped map, so the view shows
// every later change of it, and every write throws NotSupportedError.
template <typename Map>
class ReadOnlyDictionary {
public:
    using key_type = typename Map::key_type;
    using mapped_type = typename Map::mapped_type;
    using value_type = typename Map::value_type;
    using const_iterator = typename Map::const_iterator;

    static constexpr const char* kReadOnlyMessage = "This dictionary is read-only";

    // The map must outlive the view.
    explicit ReadOnlyDictionary(const Map& dictionary) : _dictionary(&dictionary) {}

    bool ContainsKey(const key_type& key) const { return _dictionary->find(key) != _dictionary->end(); }

    bool TryGetValue(const key_type& key, mapped_type& value) const {
        const auto it = _dictionary->find(key);
        if (it == _dictionary->end()) return false;
        value = it->second;
        return true;
    }

    // Throws std::out_of_range for an absent key.
    const mapped_type& operator[](const key_type& key) const { return _dictionary->at(key); }

    // Views over the wrapped map, not copies.
    auto Keys() const { return std::views::keys(*_dictionary); }
    auto Values() const { return std::views::values(*_dictionary); }

    // True when the key is present with an equal value.
    bool Contains(const value_type& item) const {
        const auto it = _dictionary->find(item.first);
        return it != _dictionary->end() && it->second == item.second;
    }

    // Copies every entry into array from arrayIndex on, in iteration order.
    // Throws std::out_of_range, writing nothing, when they do not fit.
    void CopyTo(std::span<std::pair<key_type, mapped_type>> array, std::size_t arrayIndex) const {
        if (arrayIndex > array.size() || array.size() - arrayIndex < _dictionary->size())
            throw std::out_of_range("ReadOnlyDictionary::CopyTo: the entries do not fit from the given index");
        for (const auto& [key, value] : *_dictionary) array[arrayIndex++] = {key, value};
    }

    std::size_t Count() const { return _dictionary->size(); }
    bool IsReadOnly() const { return true; }

    const_iterator begin() const { return _dictionary->begin(); }
    const_iterator end() const { return _dictionary->end(); }

    [[noreturn]] void Add(const key_type&, const mapped_type&) { Refuse(); }
    [[noreturn]] void Add(const value_type&) { Refuse(); }
    [[noreturn]] void Set(const key_type&, const mapped_type&) { Refuse(); }
    [[noreturn]] bool Remove(const key_type&) { Refuse(); }
    [[noreturn]] bool Remove(const value_type&) { Refuse(); }
    [[noreturn]] void Clear() { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw NotSupportedError(kReadOnlyMessage); }

    const Map* _dictionary;
};

}  // namespace stylora
