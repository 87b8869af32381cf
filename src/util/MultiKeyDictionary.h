#pragma once
#include <cstddef>
#include <map>

namespace stylora {

// A dictionary keyed by two keys: first keys lead to inner maps from second
// keys to values.
template <typename TKey1, typename TKey2, typename TValue>
class MultiKeyDictionary {
public:
    using Inner = std::map<TKey2, TValue>;

    // The inner map of key1; an absent key1 gets a new, empty one stored under it.
    Inner& operator[](const TKey1& key1) { return outer_[key1]; }

    // True when key1 has an inner map holding key2. Creates nothing.
    bool ContainsKey(const TKey1& key1, const TKey2& key2) const {
        const auto it = outer_.find(key1);
        return it != outer_.end() && it->second.contains(key2);
    }

    bool ContainsKey(const TKey1& key1) const { return outer_.contains(key1); }
    std::size_t Count() const { return outer_.size(); }

    auto begin() const { return outer_.begin(); }
    auto end() const { return outer_.end(); }

private:
    std::map<TKey1, Inner> outer_;
};

}  // namespace stylora
