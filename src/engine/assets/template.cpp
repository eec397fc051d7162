/*
 * Builds trees of objects and components from documents. A Blueprint is found by its document's
 * name, or by the address of a description written in place; a Builder then shapes the whole tree
 * before it fills in the components' fields. Prototype keeps one such tree per blueprint, while
 * Build and Create make a new one each time. ForgetNamed must come after the documents themselves
 * are forgotten, since it asks anew which of them exist.
 */
#include "engine/assets/template.h"

#include <algorithm>
#include <map>
#include <variant>
#include <vector>

#include <fmt/core.h>

#include "engine/assets/data.h"
#include "engine/scene/scene.h"

namespace redoubt {
namespace {

using ComponentFactory = std::unique_ptr<Component> (*)();

// Made on first use, so that components can register during static initialization in whatever
// order that runs.
std::map<std::string, ComponentFactory, std::less<>>& ComponentFactories() {
    static std::map<std::string, ComponentFactory, std::less<>> factories;
    return factories;
}

/// An override drops an inherited child or component by giving it as `none`.
bool IsDropped(const Json& description) {
    return description.IsString() && description.AsString() == "none";
}

// The empty map is static because the builder keeps the address of what this returns.
const Json& MapOrEmpty(const Json& description) {
    static const Json kEmpty = Json::Members{};
    return description.IsNull() ? kEmpty : description;
}

/// Makes a tree in two steps: first all objects and components, then their fields, which may refer to any of them.
class Builder {
public:
    void Shape(Object& object, const Json& description) {
        for (const auto& member : MapOrEmpty(description).AsObject()) {
            if (member.first == "children") {
                AddChildren(object, MapOrEmpty(member.second));
            } else if (!IsDropped(member.second)) {
                ReadingField(member.first, [&] { Apply(object, member.first, member.second); });
            }
        }
    }

    void Fill() const {
        for (const auto& [component, description] : _unfilled) {
            try {
                FillComponent(*component, *description);
            } catch (DataError& error) {
                error.Within(TypeName(typeid(*component)));
                // Names are added from the inside out, and the top object, which has no parent, is
                // left out: a fault in Panel/Title adds Title, then Panel.
                for (Ref<Object> at = component->Host(); at->Parent(); at = at->Parent()) error.Within(at->Name());
                throw;
            }
        }
    }

private:
    void AddChildren(Object& parent, const Json& children) {
        for (const auto& child : children.AsObject()) {
            if (IsDropped(child.second)) continue;
            // The child joins its parent before it is shaped, and starts out named by its key; a
            // "name" member may rename it.
            ReadingField(child.first,
                         [&] { Shape(parent.Adopt(std::make_unique<Object>(child.first)), child.second); });
        }
    }

    void Apply(Object& object, const std::string& key, const Json& value) {
        if (key == "active") return object.SetActive(value.AsBool());
        if (key == "position") return object.SetLocalPosition(FromJson<Vec2>(value));
        if (key == "rotation") return object.SetLocalRotation(FromJson<float>(value));
        if (key == "scale") return object.SetLocalScale(FromJson<Vec2>(value));
        if (key == "name") return object.SetName(value.AsString());

        // Whatever is not one of the keys above must be a registered component, so one registered
        // as "scale" could not be reached from a document.
        const auto factory = ComponentFactories().find(key);
        if (factory == ComponentFactories().end()) throw DataError("unknown component");
        _unfilled.emplace_back(&object.Add(factory->second()), &MapOrEmpty(value));
    }

    static void FillComponent(Component& component, const Json& description) {
        bool enabled = true;
        Fields fields;
        component.Describe(fields);
        // Each component filled here takes "enabled" besides its own fields. It is read into a
        // local and applied last, once the fields hold their values; if left out, it stays true.
        fields.Add("enabled", enabled);
        fields.Read(description, {.strict = true, .host = &component.Host()});
        component.SetEnabled(enabled);
    }

    // Both pointers are borrowed: the tree owns the components and the document the descriptions,
    // so both must outlast Fill.
    std::vector<std::pair<Component*, const Json*>> _unfilled;
};

using BlueprintNode = std::map<std::string, Blueprint>::node_type;

std::map<std::string, Blueprint>& NamedBlueprints() {
    static auto& named = *new std::map<std::string, Blueprint>;
    return named;
}

}  // namespace

bool detail::RegisterComponent(std::string_view name, ComponentFactory make) {
    return ComponentFactories().emplace(name, make).second;
}

Blueprint& Blueprint::Named(const std::string& documentName) {
    std::map<std::string, Blueprint>& named = NamedBlueprints();
    if (const auto known = named.find(documentName); known != named.end()) return known->second;
    if (!Data::HasDocument(documentName)) throw DataError(fmt::format("there is no template \"{}\"", documentName));
    Blueprint& blueprint = named[documentName];
    blueprint._documentName = documentName;
    // "ui/button/red" gives "red"; without a slash, npos + 1 wraps to 0 and the whole name is
    // kept.
    blueprint._name = documentName.substr(documentName.rfind('/') + 1);
    return blueprint;
}

void Blueprint::ForgetNamed() {
    // Handles to them stay good, and a scene still reads ahead what it has named; only what they made is forgotten.
    static auto& forgotten = *new std::vector<std::variant<std::unique_ptr<Object>, BlueprintNode>>;
    std::map<std::string, Blueprint>& named = NamedBlueprints();
    for (auto blueprint = named.begin(); blueprint != named.end();) {
        if (blueprint->second._prototype) forgotten.emplace_back(std::move(blueprint->second._prototype));
        if (Data::HasDocument(blueprint->first)) {
            ++blueprint;
        } else {
            // The iterator steps on before its node is taken out. Extracting keeps the Blueprint
            // at its address, so handles go on pointing to it.
            forgotten.emplace_back(named.extract(blueprint++));
        }
    }
}

void Blueprint::ReadNamedIn(std::span<const std::string_view> folders) {
    for (const auto& [name, blueprint] : NamedBlueprints()) {
        if (std::ranges::any_of(folders, [&](std::string_view folder) { return name.starts_with(folder); })) {
            Data::Document(name);
        }
    }
}

Blueprint& Blueprint::OfField(const Json& field, const Reading& reading) {
    if (!field.IsObject() || !reading.strict) return Named(field.AsString());
    // By the address of the description, which lies in a document and so never moves.
    static auto& inPlace = *new std::map<const Json*, Blueprint>;
    // The same field gives the same blueprint again, along with any prototype it has built.
    Blueprint& blueprint = inPlace[&field];
    blueprint._inPlace = &field;
    blueprint._name = field.Find("name") != nullptr ? field.At("name").AsString() : "Copy";
    return blueprint;
}

void Blueprint::BuildInto(Object& top) const {
    ReadingFile(_documentName, [&] {
        Builder builder;
        builder.Shape(top, _inPlace != nullptr ? *_inPlace : Data::Document(_documentName));
        builder.Fill();
    });
}

std::unique_ptr<Object> Blueprint::Build() const {
    auto top = std::make_unique<Object>(_name);
    BuildInto(*top);
    return top;
}

Object& Blueprint::Create(Ref<Object> parent, bool forceInactive) const {
    std::unique_ptr<Object> top = Build();
    // Must precede Adopt, which could otherwise activate the copy and run its hooks.
    if (forceInactive) top->SetActive(false);
    return (parent ? *parent : Scene::Root()).Adopt(std::move(top));
}

Object& Blueprint::Prototype() {
    if (_prototype) return *_prototype;
    // Kept before its fields are read, because they may lead back to this template.
    _prototype = std::make_unique<Object>(_name);
    try {
        BuildInto(*_prototype);
    } catch (...) {
        // Otherwise the next call would hand out a half-filled prototype.
        _prototype.reset();
        throw;
    }
    return *_prototype;
}

}  // namespace redoubt
