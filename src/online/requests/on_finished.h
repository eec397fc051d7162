#pragma once

#include <functional>
#include <utility>

#include "base/ref.h"

namespace redoubt {

/// Told once, in a later frame, whether the server did what was asked.
using OnFinished = std::function<void(bool succeeded)>;

/// A request outlives whoever sent it, so a component wraps its callback: `IfAlive(this, [this](bool ok) { ... })`.
template <class Callback>
auto IfAlive(Owner owner, Callback callback) {
    return [owner, callback = std::move(callback)](auto... arguments) {
        if (owner.IsAlive()) callback(arguments...);
    };
}

}  // namespace redoubt
