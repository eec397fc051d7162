#pragma once

#include <cstdint>

namespace redoubt {

/// Asks the processor for the first `lines` lines of memory at `at` ahead of their use, so that a walk over records
/// spread through memory does not wait for each in turn. Harmless at any address, null included: the lines' addresses
/// are worked out as numbers, and the processor drops a request it cannot meet.
inline void Prefetch(const void* at, int lines = 1) {
    constexpr std::uintptr_t kLine = 64;
    const auto first = reinterpret_cast<std::uintptr_t>(at);
    for (int line = 0; line < lines; ++line) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): only a hint, never read through.
        __builtin_prefetch(reinterpret_cast<const void*>(first + static_cast<std::uintptr_t>(line) * kLine));
    }
}

/// Asks for the line `bytesOn` past `at`, which is about to be written over rather than read, as it is held for
/// writing. Harmless at any address, as above.
inline void PrefetchForWriting(const void* at, std::uintptr_t bytesOn) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): only a hint, never written through.
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(at) + bytesOn), 1);
}

/// The lines that a record of the type spans.
template <class T>
constexpr int LinesOf() {
    return static_cast<int>((sizeof(T) + 63) / 64);
}

}  // namespace redoubt
