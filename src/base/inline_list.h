#pragma once

#include <cstddef>
#include <cstring>
#include <iterator>
#include <new>
#include <type_traits>
#include <vector>

namespace redoubt {

/// A list of plain values that keeps its first `Capacity` inside itself, so that reading a short one touches no memory
/// of its own. Past that, all of them move to the heap, and back once they fit again. The order is that of a vector:
/// `push_back` appends, `erase` closes the gap.
template <class T, size_t Capacity>
class InlineList {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    static_assert(Capacity > 0);

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    InlineList() = default;
    InlineList(const InlineList& other) { *this = other; }
    InlineList& operator=(const InlineList& other) {
        if (this == &other) return *this;
        _spilled = other._spilled;
        _size = other._size;
        if (!IsSpilled()) std::memcpy(_inline, other._inline, _size * sizeof(T));
        return *this;
    }

    size_t size() const { return _size; }
    bool empty() const { return size() == 0; }

    T* begin() { return Data(); }
    T* end() { return Data() + size(); }
    const T* begin() const { return Data(); }
    const T* end() const { return Data() + size(); }

    T& operator[](size_t index) { return Data()[index]; }
    const T& operator[](size_t index) const { return Data()[index]; }

    void push_back(const T& value) {
        if (IsSpilled()) {
            _spilled.push_back(value);
        } else if (_size < Capacity) {
            ::new (static_cast<void*>(_inline + _size * sizeof(T))) T(value);
        } else {
            _spilled.reserve(2 * Capacity);
            _spilled.assign(begin(), end());
            _spilled.push_back(value);
        }
        ++_size;
    }

    /// The one after the erased, as in a vector.
    T* erase(const T* position) {
        const auto index = static_cast<size_t>(position - begin());
        if (IsSpilled()) {
            _spilled.erase(_spilled.begin() + static_cast<std::ptrdiff_t>(index));
            if (--_size > Capacity) return begin() + index;
            std::memcpy(_inline, _spilled.data(), _size * sizeof(T));
            _spilled.clear();
            return begin() + index;
        }
        T* data = Data();
        std::memmove(data + index, data + index + 1, (_size - index - 1) * sizeof(T));
        --_size;
        return data + index;
    }

    void clear() {
        _spilled.clear();
        _size = 0;
    }

private:
    /// They are on the heap exactly when they would not fit, so a short list's size and values are all that a reader
    /// touches.
    bool IsSpilled() const { return _size > Capacity; }
    // The bytes hold plain values, which come to life as they are copied in.
    T* Data() { return IsSpilled() ? _spilled.data() : reinterpret_cast<T*>(_inline); }
    const T* Data() const { return IsSpilled() ? _spilled.data() : reinterpret_cast<const T*>(_inline); }

    size_t _size = 0;
    alignas(T) std::byte _inline[Capacity * sizeof(T)];
    /// All of them, once there were more than `Capacity`; empty otherwise.
    std::vector<T> _spilled;
};

}  // namespace redoubt
