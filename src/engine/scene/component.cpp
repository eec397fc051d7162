/*
 * Switches a component on and off, ties tasks and owners to its activity, and finds the objects
 * that template references name. Changes of state are handed to `Lifecycle`; lookups start from
 * the object being read and throw `DataError` when they fail.
 */
#include "engine/scene/component.h"

#include <cctype>

#include <fmt/core.h>

#include "engine/scene/lifecycle.h"

namespace redoubt {
namespace {

// A null host fails the cast too, and so gives the same error.
Object& HostOf(const Reading& reading) {
    auto* host = dynamic_cast<Object*>(reading.host);
    if (host == nullptr) throw DataError("only a component can refer to an object");
    return *host;
}

}  // namespace

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    // Setting the value it already has ends here, with neither refresh nor hook.
    if (std::exchange(_enabled, enabled) == enabled) return;
    Lifecycle::Refresh(*this);
    OnEnabledChanged();
}

void Component::SetLateUpdateAside(bool aside) {
    Lifecycle::SetLateUpdateAside(*this, aside);
}

Owner Component::Activation() {
    // Made on first request, and only while running; otherwise a null owner may result.
    if (_running && !_activation) _activation = std::make_unique<Tracked>();
    return _activation.get();
}

Task Component::WhileActive(Task task) {
    // Finished tasks are dropped here, lest the list grow with every task started.
    std::erase_if(_tasksWhileActive, [](const Task& earlier) { return !earlier.IsRunning(); });
    if (Host().IsActiveInScene() && _enabled) {
        _tasksWhileActive.push_back(task);
    } else {
        task.Cancel();
    }
    return task;
}

Object& detail::ReferredObject(const Json& name, const Reading& reading) {
    const auto path = FromJson<std::string>(name);
    if (path == ".") return HostOf(reading);
    // From Panel/Button, "Title" is sought below Button, as Button itself, then below Panel, and
    // so on up.
    for (Ref<Object> scope = HostOf(reading); scope; scope = scope->Parent()) {
        if (const Ref<Object> found = scope->Find(path)) return *found;
        if (scope->Name() == path) return *scope;
    }
    throw DataError(fmt::format("no object is named \"{}\"", path));
}

Object& detail::NamesakeOrHost(std::string_view fieldName, const Reading& reading) {
    std::string name(fieldName);
    // "endColor" looks for "EndColor"; the name must not be empty.
    name.front() = static_cast<char>(std::toupper(name.front()));
    const Ref<Object> namesake = HostOf(reading).Find(name);
    return namesake ? *namesake : HostOf(reading);
}

void detail::ThrowUnbound(const Object& object, const std::type_info& wanted) {
    throw DataError(fmt::format("unbound: {} has no {}", object.Path(), TypeName(wanted)));
}

}  // namespace redoubt
