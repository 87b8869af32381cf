#pragma once
#include <cstddef>
#include <iterator>
#include <span>
#include <stdexcept>
#include <type_traits>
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
    template <bool kKeys>
    class EntryView;
    EntryView<true> Keys() const { return EntryView<true>(*_dictionary); }
    EntryView<false> Values() const { return EntryView<false>(*_dictionary); }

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

// The keys (kKeys) or the values of each entry, in the map's order. Written
// out rather than std::views::keys, which clang 14 cannot compile with the
// GCC 12 standard library.
template <typename Map>
template <bool kKeys>
class ReadOnlyDictionary<Map>::EntryView {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = std::conditional_t<kKeys, key_type, mapped_type>;
        using reference = const value_type&;
        using pointer = const value_type*;

        iterator() = default;
        explicit iterator(const_iterator at) : at_(at) {}
        reference operator*() const {
            if constexpr (kKeys) return at_->first;
            else return at_->second;
        }
        pointer operator->() const { return &**this; }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const iterator&) const = default;

    private:
        const_iterator at_{};
    };

    explicit EntryView(const Map& map) : map_(&map) {}
    iterator begin() const { return iterator(map_->begin()); }
    iterator end() const { return iterator(map_->end()); }
    std::size_t size() const { return map_->size(); }

private:
    const Map* map_;
};

}  // namespace stylora
