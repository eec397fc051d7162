#include "engine/render/drawable.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/scene/guarded.h"
#include "engine/scene/scene.h"

namespace redoubt {
namespace {

struct Entry {
    int height;
    int order;
    std::size_t placeInTree;
    const Drawable* drawable;

    auto operator<=>(const Entry&) const = default;  // NOLINT(modernize-use-nullptr): a false finding
};

/// The drawables of the board, and above them those of each group that is being painted.
std::vector<Entry> entries;

void Enter(const Drawable& drawable, const SortingGroup* group) {
    entries.push_back({group ? 0 : drawable.Layer().Height(), drawable.Order(), entries.size(), &drawable});
}

/// What the board's drawing needs to know of a type of component.
struct Kind {
    bool isDrawable = false;
    bool isInterfaceRoot = false;
};

/// Found once for each type: casting every component of the board in every frame had cost more than the rest of
/// the gathering.
const Kind& KindOf(const Component& component) {
    static auto& kinds = *new std::unordered_map<const std::type_info*, Kind>;
    const auto [entry, isNew] = kinds.try_emplace(&typeid(component));
    if (isNew) {
        entry->second = {.isDrawable = dynamic_cast<const Drawable*>(&component) != nullptr,
                         .isInterfaceRoot = dynamic_cast<const InterfaceRoot*>(&component) != nullptr};
    }
    return entry->second;
}

void Gather(const Object& object, const SortingGroup* group) {
    if (!object.IsActiveInScene()) return;
    const std::size_t first = entries.size();
    const bool isTopOfGroup = group && &object == &group->Host();
    bool isInterfaceRoot = false;
    for (const auto& component : object.Components()) {
        const Kind& kind = KindOf(*component);
        isInterfaceRoot |= kind.isInterfaceRoot;
        if (!kind.isDrawable) continue;
        const auto& drawable = static_cast<const Drawable&>(*component);
        if (!drawable.IsRunning()) continue;
        if (!drawable.PaintsTree()) {
            Enter(drawable, group);
        } else if (!isTopOfGroup) {
            entries.resize(first);
            return Enter(drawable, group);
        }
    }
    if (object.ChildCount() == 0 || isInterfaceRoot) return;
    for (int i = 0; i < object.ChildCount(); ++i) Gather(object.Child(i), group);
}

void PaintTrees(std::initializer_list<const Object*> tops, const SortingGroup* group, Painter& painter,
                const View& view) {
    const std::size_t first = entries.size();
    for (const Object* top : tops) Gather(*top, group);
    std::ranges::sort(std::span(entries).subspan(first));
    for (std::size_t i = first; i < entries.size(); ++i) {
        const Drawable& drawable = *entries[i].drawable;
        Guarded(drawable, [&] { drawable.Draw(painter, view); });
    }
    entries.resize(first);
}

}  // namespace

REGISTER_COMPONENT(SortingGroup);

void Drawable::Describe(Fields& fields) {
    FIELDS(_layer, _order);
}

void SortingGroup::Describe(Fields& fields) {
    Drawable::Describe(fields);
    FIELDS(_alpha);
}

void SortingGroup::Draw(Painter& painter, const View& view) const {
    if (_alpha > 0) PaintTrees({&Host()}, this, painter, {view.toScreen, view.alpha * _alpha});
}

void PaintBoard(Painter& painter, const View& view) {
    PaintTrees({&Scene::Root(), &Scene::Kept()}, nullptr, painter, view);
}

}  // namespace redoubt
