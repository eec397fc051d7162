#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace redoubt {

/// The description of a tree of objects, from a document or written in place. The game uses it through `Template`.
class Blueprint {
public:
    /// Both throw `DataError`.
    static Blueprint& Named(const std::string& documentName);
    static Blueprint& OfField(const Json& field, const Reading& reading);
    /// Reads the documents of the templates named so far whose names start with one of these folders, which otherwise
    /// their first copies read: for a scene to call once it has loaded, so that what it makes as it plays has nothing
    /// to read then.
    static void ReadNamedIn(std::span<const std::string_view> folders);
    /// After `Data::ForgetDocuments`: each template builds its prototype again from its document when next asked,
    /// and one whose document is gone is no longer known by its name. What they made stays in memory, as copies and
    /// handles may still point at it.
    static void ForgetNamed();

    /// While true, a template is built as soon as a field names it, so that its faults show without playing.
    static inline bool checkAtOnce = false;

    /// The last part of its document's name, which is also what its copies are called.
    const std::string& Name() const { return _name; }
    const std::string& DocumentName() const { return _documentName; }

    /// A new tree, outside any scene.
    std::unique_ptr<Object> Build() const;
    Object& Create(Ref<Object> parent, bool forceInactive) const;
    /// A copy that is never activated.
    Object& Prototype();

private:
    void BuildInto(Object& top) const;

    std::string _name;
    std::string _documentName;
    const Json* _inPlace = nullptr;
    std::unique_ptr<Object> _prototype;
};

/// A handle to a template whose top object has a `T`. It may be empty, and throws if it is used then.
/// `T` may be only forward-declared where the handle is stored.
template <class T = Object>
class Template {
public:
    Template() = default;
    Template(std::nullptr_t) {}

    /// Throws `DataError`.
    static Template Load(const std::string& documentName) { return Template(&Blueprint::Named(documentName)); }

    /// A copy as the parent's last child, or at the top of the scene. Its hooks have run when this returns, unless the
    /// template or the parent is inactive.
    Ref<T> Create(Ref<Object> parent = nullptr) const { return detail::Required<T>(Source().Create(parent, false)); }
    /// A copy that runs no hook until it is activated.
    Ref<T> CreateInactive(Ref<Object> parent = nullptr) const {
        return detail::Required<T>(Source().Create(parent, true));
    }

    /// Reads the template's own values without making a copy.
    const T* operator->() const { return &*detail::Required<T>(Source().Prototype()); }
    const T& operator*() const { return *operator->(); }

    const std::string& Name() const { return Source().Name(); }
    explicit operator bool() const { return _blueprint != nullptr; }
    bool operator==(const Template&) const = default;

    /// The same template, seen through another of its components.
    template <class U>
    Template<U> As() const {
        return Template<U>(_blueprint);
    }

    void Read(const Json& json, const Reading& reading) {
        _blueprint = &Blueprint::OfField(json, reading);
        if (Blueprint::checkAtOnce) detail::Required<T>(_blueprint->Prototype());
    }
    Json Write() const { return _blueprint != nullptr ? Json(_blueprint->DocumentName()) : Json(); }

private:
    template <class>
    friend class Template;

    explicit Template(Blueprint* blueprint) : _blueprint(blueprint) {}

    Blueprint& Source() const {
        if (_blueprint == nullptr) detail::ThrowEmptyHandle(typeid(Template));
        return *_blueprint;
    }

    Blueprint* _blueprint = nullptr;
};

}  // namespace redoubt
