#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace redoubt {

/// A small map that is walked in the order in which its keys were added, so that saves and matches come out the same
/// everywhere. Looking up is linear, and adding a key may move the values. Reading never adds a key.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    /// Null if the key is absent.
    Value* Find(const auto& key) { return FindIn(_entries, key); }
    const Value* Find(const auto& key) const { return FindIn(_entries, key); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    /// Throws if the key is absent.
    Value& At(const auto& key) { return Present(Find(key)); }
    const Value& At(const auto& key) const { return Present(Find(key)); }

    Value ValueOr(const auto& key, Value fallback) const {
        const Value* value = Find(key);
        return value != nullptr ? *value : fallback;
    }

    Value& FindOrAdd(const Key& key) {
        Value* value = Find(key);
        return value != nullptr ? *value : _entries.emplace_back(key, Value{}).second;
    }

    /// A key that is already there keeps its place.
    Value& Set(const Key& key, Value value) { return FindOrAdd(key) = std::move(value); }

    bool Remove(const auto& key) {
        const auto found = std::ranges::find_if(_entries, [&](const Entry& entry) { return entry.first == key; });
        if (found == _entries.end()) return false;
        _entries.erase(found);
        return true;
    }

    void clear() { _entries.clear(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    static auto FindIn(auto& entries, const auto& key) -> decltype(&entries.front().second) {
        for (auto& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    static auto& Present(auto* value) {
        if (value == nullptr) throw std::out_of_range("the map has no such key");
        return *value;
    }

    std::vector<Entry> _entries;
};

}  // namespace redoubt
