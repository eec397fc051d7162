#pragma once

#include <fstream>
#include <string>

// The address sanitizer holds freed memory back, so that a use after it is freed shows.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define REDOUBT_HOLDS_FREED_MEMORY
#endif
#endif

namespace redoubt {

#if defined(__SANITIZE_ADDRESS__) || defined(REDOUBT_HOLDS_FREED_MEMORY)
constexpr bool kFreedMemoryIsHeldBack = true;
#else
constexpr bool kFreedMemoryIsHeldBack = false;
#endif

/// What the process holds in main memory now.
inline long ResidentMebibytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4096 / (1 << 20);
}

/// The most the process has held since it started, or since `ForgetPeak`.
inline long PeakMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6)) / 1024;
    }
    return 0;
}

inline void ForgetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace redoubt
