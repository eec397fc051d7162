#pragma once

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

#include "base/ref.h"

namespace redoubt {

namespace detail {

/// Tells one member function from another. All zero for a handler that is no member function.
using MethodId = std::array<uintptr_t, 2>;

/// The part of a signal that does not depend on its arguments.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(SignalBase&&) = default;
    SignalBase& operator=(SignalBase&&) = default;

    /// Removes all of the owner's handlers.
    void Disconnect(Owner owner);
    void DisconnectAll();

protected:
    void Add(Owner owner, MethodId method, std::function<void(void* arguments)> call);
    void RemoveFirst(Owner owner, MethodId method);
    void Dispatch(void* arguments) const;

private:
    struct Handlers;
    std::shared_ptr<Handlers> _handlers;
};

}  // namespace detail

/// Tells its subscribers, in the order they subscribed, that something happened.
///
/// A subscription ends when its owner is destroyed; a pooled object, which is only deactivated, disconnects by hand.
/// A handler may connect, disconnect, emit and destroy: one added during a dispatch waits for the next, and one removed
/// is not called any more. A handler may take no arguments if it needs none.
template <class... Args>
class Signal : public detail::SignalBase {
public:
    /// `Clicked.Connect(this, &Dialog::Close)` or `Clicked.Connect(this, [this] { ... })`.
    template <class Who, class Handler>
    void Connect(const Who& owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            Add(owner, std::bit_cast<detail::MethodId>(handler), Erase(std::bind_front(handler, &*owner)));
        } else {
            Add(owner, {}, Erase(std::move(handler)));
        }
    }

    using SignalBase::Disconnect;
    /// Undoes one `Connect` of that member function.
    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void Disconnect(Owner owner, Method method) { RemoveFirst(owner, std::bit_cast<detail::MethodId>(method)); }

    void Emit(Args... args) const {
        Arguments arguments{args...};
        Dispatch(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Handler>
    static auto Erase(Handler handler) {
        return [handler = std::move(handler)]([[maybe_unused]] void* arguments) mutable {
            if constexpr (std::is_invocable_v<Handler&, Args&...>) {
                std::apply(handler, *static_cast<Arguments*>(arguments));
            } else {
                handler();
            }
        };
    }
};

}  // namespace redoubt
