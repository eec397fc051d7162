#pragma once

#include <cstddef>

namespace redoubt {

/// Asks the processor for the first `lines` lines of memory at `at` ahead of their use, so that a walk over records
/// spread through memory does not wait for each in turn. Harmless at any address, null included.
inline void Prefetch(const void* at, int lines = 1) {
    constexpr std::ptrdiff_t kLine = 64;
    for (int line = 0; line < lines; ++line) __builtin_prefetch(static_cast<const char*>(at) + line * kLine);
}

/// The lines that a record of the type spans.
template <class T>
constexpr int LinesOf() {
    return static_cast<int>((sizeof(T) + 63) / 64);
}

}  // namespace redoubt
