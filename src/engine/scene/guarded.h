#pragma once

#include <exception>
#include <string_view>

namespace redoubt {

class Component;

namespace detail {
void ReportFailure(const Component& component, const std::exception& error);
void ReportFailure(std::string_view what, const std::exception& error);
}  // namespace detail

/// Calls into the game from the engine: a failure is logged under `who` (a component or a few words), and the frame
/// goes on.
void Guarded(const auto& who, auto&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        detail::ReportFailure(who, error);
    }
}

}  // namespace redoubt
