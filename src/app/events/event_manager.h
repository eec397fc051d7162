#pragma once

#include <functional>
#include <typeinfo>

#include "app/events/event_keys.h"
#include "base/signal.h"

namespace redoubt {

/// The event bus, by which the parts of the game tell each other what happened. It is usable before the boot.
///
/// A handler is a member function or a lambda, and may leave out the payload. Handlers run inside `Fire`, in the order
/// they subscribed, by the rules of `Signal`. A failing handler of an event with a payload is logged and the others
/// run; without a payload the failure ends the dispatch and reaches whoever fired.
class EventManager {
public:
    /// Until the owner is destroyed: `Subscribe(EventKeys::ON_MONEY_CHANGED, this, &HangarManager::Refresh)`.
    template <class... Payload, class Who, class Handler>
    static void Subscribe(const EventKey<Payload...>& key, const Who& owner, Handler handler) {
        Add(key, owner, MethodOf(handler), Bound(owner, handler));
    }

    /// Call it in `OnActivated`; the subscription ends by itself when the component is deactivated.
    template <class... Payload, class Who, class Handler>
    static void SubscribeWhileActive(const EventKey<Payload...>& key, Who* component, Handler handler) {
        Add(key, component->Activation(), {}, Bound(component, handler));
    }

    /// Ends all that the owner has subscribed to the event with `Subscribe`.
    template <class... Payload>
    static void UnSubscribe(const EventKey<Payload...>& key, Owner owner) {
        ChannelOf(&key).Disconnect(owner);
    }

    /// Undoes one `Subscribe` of that member function.
    template <class... Payload, class Method>
    static void UnSubscribe(const EventKey<Payload...>& key, Owner owner, Method method) {
        ChannelOf(&key).RemoveFirst(owner, MethodOf(method));
    }

    template <class... Payload>
    static void Fire(const EventKey<Payload...>& key, std::type_identity_t<Payload>... payload) {
        std::tuple<Payload&...> arguments{payload...};
        ChannelOf(&key).Dispatch(&arguments);
    }

private:
    struct Channel : detail::SignalBase {
        using SignalBase::Add;
        using SignalBase::Dispatch;
        using SignalBase::RemoveFirst;
    };
    using Call = std::function<void(void* arguments)>;

    static Channel& ChannelOf(const void* key);
    static Call LoggingFailures(int eventId, const std::type_info& handlerType, Call call);

    template <class Handler>
    static detail::MethodId MethodOf([[maybe_unused]] const Handler& handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) return std::bit_cast<detail::MethodId>(handler);
        return {};
    }

    template <class Who, class Handler>
    static auto Bound([[maybe_unused]] const Who& owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return std::bind_front(handler, &*owner);
        } else {
            return handler;
        }
    }

    template <class... Payload, class Handler>
    static void Add(const EventKey<Payload...>& key, Owner owner, detail::MethodId method, Handler handler) {
        Call call = [handler]([[maybe_unused]] void* arguments) mutable {
            if constexpr (std::is_invocable_v<Handler&, Payload&...>) {
                std::apply(handler, *static_cast<std::tuple<Payload&...>*>(arguments));
            } else {
                static_assert(std::is_invocable_v<Handler&>, "the handler does not take this event's payload");
                handler();
            }
        };
        if constexpr (sizeof...(Payload) > 0) call = LoggingFailures(key.id, typeid(Handler), std::move(call));
        ChannelOf(&key).Add(owner, method, std::move(call));
    }
};

}  // namespace redoubt
