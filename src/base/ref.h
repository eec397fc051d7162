#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace redoubt {

/// A type's name without our namespace, for messages.
std::string TypeName(const std::type_info& type);

namespace detail {

/// The current generation of every slot. A slot moves on to its next generation when its object dies.
extern uint32_t* generations;

struct Life {
    uint32_t slot = 0;  // Slot 0 is never alive and slot 1 always is.
    uint32_t generation = 0;

    bool IsAlive() const { return generations[slot] == generation; }
    bool operator==(const Life&) const = default;
};

[[noreturn]] void ThrowDeadRef(const std::type_info& refType);

}  // namespace detail

/// The base of whatever a `Ref` can point at, and of whatever can own a task, a tween or a subscription.
class Tracked {
public:
    Tracked();
    /// A copy has a life of its own.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

protected:
    /// Makes every `Ref` to this test false, ahead of the destructor.
    void EndLife();

private:
    template <class>
    friend class Ref;
    friend class Owner;

    detail::Life _life;
};

/// A weak handle: it tests false once its object is destroyed, and throws if it is used then. `T` may be only
/// forward-declared where the handle is stored, and may be an interface of a `Tracked` class.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* target) : _target(target) {
        if (target == nullptr) return;
        if constexpr (std::derived_from<U, Tracked>) {
            _life = static_cast<const Tracked*>(target)->_life;
        } else {
            _life = dynamic_cast<const Tracked&>(*target)._life;
        }
    }

    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _life(other._life) {}

    explicit operator bool() const { return _life.IsAlive(); }

    /// Null once the object is gone. Don't keep the pointer beyond the frame.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }

    T* operator->() const {
        if (!_life.IsAlive()) detail::ThrowDeadRef(typeid(Ref));
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete): only reached while its life says the object is there.
        return _target;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as another of its types; empty if it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Never given to another object, so it can key a map.
    uint64_t Id() const { return uint64_t{_life.slot} << 32 | _life.generation; }

    bool operator==(const Ref& other) const { return _life == other._life; }
    bool operator==(std::nullptr_t) const { return !_life.IsAlive(); }

private:
    template <class>
    friend class Ref;
    friend class Owner;

    T* _target = nullptr;
    detail::Life _life;
};

/// Whom a task, tween, callback or subscription belongs to: it ends when the owner is destroyed. Pass `this` or a
/// `Ref`.
class Owner {
public:
    /// An owner that is already gone.
    Owner() = default;
    Owner(const Tracked* owner) : _life(owner != nullptr ? owner->_life : detail::Life{}) {}
    Owner(const Tracked& owner) : _life(owner._life) {}
    template <class T>
    Owner(const Ref<T>& owner) : _life(owner._life) {}

    /// For static services, which last as long as the game runs.
    static Owner Process() {
        Owner process;
        process._life.slot = 1;
        return process;
    }

    bool IsAlive() const { return _life.IsAlive(); }
    bool operator==(const Owner&) const = default;

private:
    detail::Life _life;
};

}  // namespace redoubt
