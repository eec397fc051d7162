#pragma once

#include "base/fields.h"
#include "base/signal.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"

/// In a component's source file: lets templates name it.
#define REGISTER_COMPONENT(Type)          \
    static const bool kRegistered##Type = \
        ::redoubt::detail::RegisterComponent(#Type, ::redoubt::detail::MakeComponent<Type>)

namespace redoubt {

/// One behaviour or look of an object. A hook that throws is logged, and the frame goes on. In any hook a component may
/// deactivate or destroy anything, itself included. Like objects, components are cut from blocks in large pages.
class Component : public Tracked, public CutFromSceneBlocks {
public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    /// Lists what a template can set; see `FIELDS`.
    virtual void Describe(Fields&) {}

    /// Once, when the object first becomes active, and before anything that became active with it is activated.
    virtual void OnCreated() {}
    /// Each time the component begins to run: it is enabled, and its object and all above it are active.
    virtual void OnActivated() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void FrameUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDeactivated() {}
    /// At the end of the frame of its destruction, if it was ever created. Its neighbours are still there.
    virtual void OnDestroyed() {}
    virtual void OnParentChanged() {}

    /// The object this is part of.
    Object& Host() const { return *_host; }

    /// What the engine's walks of the trees look for in a component, known without asking its type.
    enum class Walked : std::uint8_t { Plain, Drawn, InterfaceTop };
    Walked WalkedAs() const { return _walked; }

    /// True from `OnActivated` to `OnDeactivated`.
    bool IsRunning() const { return _running; }
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Cancels the task when the component is deactivated, as a pooled object wants: `WhileActive(Blink());`.
    Task WhileActive(Task task);
    /// An owner that ends when the component is next deactivated, and is already gone if it is not running.
    Owner Activation();

    // The most used operations of the host.
    template <class T>
    Ref<T> Get() const {
        return _host->Get<T>();
    }
    void SetActive(bool active) { _host->SetActive(active); }
    Vec2 Position() const { return _host->Position(); }
    void SetPosition(Vec2 position) { _host->SetPosition(position); }

protected:
    /// Set by the kinds of component that those walks look for, as they are made.
    void SetWalkedAs(Walked walked) { _walked = walked; }
    /// Sets its late update aside while it has nothing to do, or takes it up again: the pass passes it by without
    /// reading it and keeps its place among the others, so that it runs in the same order once taken up. Kept while
    /// it is switched off. A crowded board has thousands of components that wait so most of the time.
    void SetLateUpdateAside(bool aside);

private:
    friend class Object;
    friend class Lifecycle;
    template <class T>
    friend std::unique_ptr<Component> detail::MakeComponent();

    /// For the engine's own lists of what runs: called as `IsRunning` turns, before `OnActivated` or `OnDeactivated`.
    virtual void OnRunningChanged() {}
    /// For the same lists: called as it is switched on or off, whether or not that makes it run.
    virtual void OnEnabledChanged() {}

    Object* _host = nullptr;
    std::vector<Task> _tasksWhileActive;
    std::unique_ptr<Tracked> _activation;
    std::array<int, 2> _placeInUpdates{-1, -1};
    std::array<bool, 2> _wantsUpdates{};  // Frame and late.
    Walked _walked = Walked::Plain;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _lateUpdateAside = false;
};

namespace detail {

bool RegisterComponent(std::string_view name, std::unique_ptr<Component> (*make)());

// A component keeps a hook of the base when the member its type names is the base's own. An override that the type
// keeps private cannot be named here, and counts as an override.
using UpdateHook = void (Component::*)();
template <class T>
concept InheritsFrameUpdate = std::same_as<decltype(&T::FrameUpdate), UpdateHook>;
template <class T>
concept InheritsLateUpdate = std::same_as<decltype(&T::LateUpdate), UpdateHook>;

// Only a component that overrides an update hook is visited every frame for it.
template <class T>
std::unique_ptr<Component> MakeComponent() {
    std::unique_ptr<Component> component = std::make_unique<T>();
    component->_wantsUpdates = {!InheritsFrameUpdate<T>, !InheritsLateUpdate<T>};
    return component;
}

Object& ReferredObject(const Json& name, const Reading& reading);
Object& NamesakeOrHost(std::string_view fieldName, const Reading& reading);
[[noreturn]] void ThrowUnbound(const Object& object, const std::type_info& wanted);

template <class T>
Ref<T> Required(Object& object) {
    Ref<T> found = object.Get<T>();
    if (!found) ThrowUnbound(object, typeid(T));
    return found;
}

}  // namespace detail

/// In a template a reference is the name or path of an object ("Title", "Panel/Title", "." for its own): the nearest
/// one below the component's object, else below its parent, and so on outwards.
///
/// A reference that the template does not mention binds to the descendant that is named as the field (`_title` to
/// "Title"), else to the component's own object. It is an error if that gives nothing; `null` leaves it empty.
template <class T>
struct Codec<Ref<T>> {
    static constexpr bool kNullable = true;

    static void Read(Ref<T>& ref, const Json& json, const Reading& reading) {
        ref = json.IsNull() ? Ref<T>() : detail::Required<T>(detail::ReferredObject(json, reading));
    }
    static void ReadAbsent(Ref<T>& ref, std::string_view fieldName, const Reading& reading) {
        Object& object = detail::NamesakeOrHost(fieldName, reading);
        // Any object would do for a plain object reference, so a misspelt child would go unnoticed.
        if (std::same_as<T, Object> && &object == reading.host) throw DataError("no descendant has this name");
        ref = detail::Required<T>(object);
    }
    static Json Write(const Ref<T>&) { return {}; }
};

/// A reference that stays empty unless its template names an object.
template <class T>
struct OptionalRef : Ref<T> {
    using Ref<T>::Ref;
    OptionalRef(const Ref<T>& ref) : Ref<T>(ref) {}

    void Read(const Json& json, const Reading& reading) { Codec<Ref<T>>::Read(*this, json, reading); }
    Json Write() const { return {}; }
};

}  // namespace redoubt
