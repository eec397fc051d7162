#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

/// The developer log, on standard error. An error is a fault of ours and fails any test that does not expect it;
/// trouble from outside (no network, a damaged download) is a warning.
namespace redoubt::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

/// Calls `listener` with every later line, for the rest of the process.
void Listen(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace redoubt::Log
