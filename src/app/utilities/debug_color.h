#pragma once

#include "base/log.h"

/// Log lines with a colour tag, which makes them easy to pick out while hunting a fault.
namespace redoubt::DebugColor {

inline void Custom(std::string_view message, std::string_view colorCode) {
    Log::Info("<color={}>{}</color>", colorCode, message);
}

// clang-format off
inline void Red(std::string_view message) { Custom(message, "red"); }
inline void Green(std::string_view message) { Custom(message, "green"); }
inline void Gray(std::string_view message) { Custom(message, "gray"); }
inline void Black(std::string_view message) { Custom(message, "black"); }
// clang-format on

}  // namespace redoubt::DebugColor
