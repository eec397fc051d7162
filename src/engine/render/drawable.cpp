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
    std::uint32_t placeInTree;
    const Drawable* drawable;

    auto operator<=>(const Entry&) const = default;  // NOLINT(modernize-use-nullptr): a false finding
};

/// Of a drawable that a group paints.
struct GroupedEntry {
    const Drawable* group;
    Entry entry;
};

/// What the board's drawing needs to know of a type of component.
struct Kind {
    bool isDrawable = false;
    bool isInterfaceRoot = false;
};

/// Found once for each type: casting every component of the trees each time had cost more than the rest of the walk.
const Kind& KindOf(const Component& component) {
    static auto& kinds = *new std::unordered_map<const std::type_info*, Kind>;
    const auto [entry, isNew] = kinds.try_emplace(&typeid(component));
    if (isNew) {
        entry->second = {.isDrawable = dynamic_cast<const Drawable*>(&component) != nullptr,
                         .isInterfaceRoot = dynamic_cast<const InterfaceRoot*>(&component) != nullptr};
    }
    return entry->second;
}

}  // namespace

/// The drawables that run, and where each stands in the trees. A frame visits only these: walking every active object
/// of the scene and looking up the type of each component had cost a quarter of a frame with thousands of enemies. The
/// trees are walked again only after they have changed shape, which switching objects on and off does not do.
class BoardPlaces {
public:
    static void Join(Drawable& drawable) {
        if (drawable._placeInRunning >= 0) return;
        drawable._placeInRunning = static_cast<int>(running.size());
        running.push_back(&drawable);
    }

    static void Leave(Drawable& drawable) {
        const int place = std::exchange(drawable._placeInRunning, -1);
        if (place < 0) return;
        Drawable* moved = running.back();
        running.pop_back();
        if (moved == &drawable) return;
        running[place] = moved;
        moved->_placeInRunning = place;
    }

    /// Sorts what the board paints itself into `board`, and what each group paints into a stretch of `grouped`.
    static void Collect() {
        if (placedAt != Object::TreeVersion()) Place();
        ++gatherings;
        board.clear();
        pending.clear();
        groups.clear();
        for (const Drawable* drawable : running) {
            // One below the interface, which paints it itself, or on an object outside the scene's trees.
            if (drawable->_placedAt != placedAt) continue;
            const Drawable* group = nullptr;
            if (drawable->_paintsTree) {
                // Another before it on the same object paints this one's tree.
                if (Painting(drawable->_firstAround) != drawable) continue;
                group = Painting(drawable->_firstAbove);
            } else {
                group = Painting(drawable->_firstAround);
            }
            if (group == nullptr) {
                board.push_back({drawable->Layer().Height(), drawable->Order(), drawable->_placeInTree, drawable});
            } else {
                pending.push_back({group, {0, drawable->Order(), drawable->_placeInTree, drawable}});
                if (std::exchange(group->_gatheredAt, gatherings) != gatherings) {
                    group->_endPainted = 0;
                    groups.push_back(group);
                }
                ++group->_endPainted;
            }
        }
        std::ranges::sort(board);

        // Each group's stretch in turn, and then what each paints sorted within it: one sort of all of them by group
        // took longer than the rest of the gathering.
        std::uint32_t next = 0;
        for (const Drawable* group : groups) {
            group->_firstPainted = next;
            next += std::exchange(group->_endPainted, group->_firstPainted);
        }
        grouped.resize(pending.size());
        for (const GroupedEntry& entry : pending) grouped[entry.group->_endPainted++] = entry.entry;
        for (const Drawable* group : groups) {
            std::sort(grouped.begin() + group->_firstPainted, grouped.begin() + group->_endPainted);
        }
    }

    /// What a group paints, back to front.
    static std::span<const Entry> PaintedBy(const Drawable& group) {
        if (group._gatheredAt != gatherings) return {};
        return std::span(grouped).subspan(group._firstPainted, group._endPainted - group._firstPainted);
    }

    static inline std::vector<Entry> board;

private:
    /// The first that runs of those that paint their trees, from this one outwards.
    static const Drawable* Painting(const Drawable* around) {
        while (around != nullptr && !around->IsRunning()) {
            around = around->_nextOnObject != nullptr ? around->_nextOnObject : around->_firstAbove;
        }
        return around;
    }

    static void Place() {
        placedAt = Object::TreeVersion();
        std::uint32_t count = 0;
        for (const Object* top : {&Scene::Root(), &Scene::Kept()}) Place(*top, nullptr, count);
    }

    /// Leaves out what lies below the interface, which is most of the objects and paints itself.
    static void Place(const Object& object, const Drawable* above, std::uint32_t& count) {
        const std::size_t firstFound = found.size();
        bool isInterfaceRoot = false;
        for (const auto& component : object.Components()) {
            const Kind& kind = KindOf(*component);
            isInterfaceRoot |= kind.isInterfaceRoot;
            if (kind.isDrawable) found.push_back(static_cast<Drawable*>(component.get()));
        }
        const auto here = std::span(found).subspan(firstFound);
        const Drawable* first = nullptr;
        Drawable* last = nullptr;
        for (Drawable* drawable : here) {
            drawable->_paintsTree = drawable->PaintsTree();
            if (!drawable->_paintsTree) continue;
            (last != nullptr ? last->_nextOnObject : first) = drawable;
            last = drawable;
            drawable->_nextOnObject = nullptr;
            drawable->_firstAbove = above;
        }
        const Drawable* around = first != nullptr ? first : above;
        for (Drawable* drawable : here) {
            drawable->_placeInTree = count++;
            drawable->_placedAt = placedAt;
            drawable->_firstAround = around;
        }
        found.resize(firstFound);
        if (isInterfaceRoot) return;
        for (int i = 0; i < object.ChildCount(); ++i) Place(object.Child(i), around, count);
    }

    /// The drawables of the objects being placed, from the top down.
    static inline std::vector<Drawable*> found;
    static inline std::vector<Drawable*> running;
    static inline std::vector<GroupedEntry> pending;
    static inline std::vector<const Drawable*> groups;
    static inline std::vector<Entry> grouped;
    static inline std::uint64_t placedAt = UINT64_MAX;
    static inline std::uint64_t gatherings = 0;
};

REGISTER_COMPONENT(SortingGroup);

Drawable::~Drawable() {
    BoardPlaces::Leave(*this);
}

void Drawable::OnRunningChanged() {
    IsRunning() ? BoardPlaces::Join(*this) : BoardPlaces::Leave(*this);
}

void Drawable::Describe(Fields& fields) {
    FIELDS(_layer, _order);
}

void SortingGroup::Describe(Fields& fields) {
    Drawable::Describe(fields);
    FIELDS(_alpha);
}

void SortingGroup::Draw(Painter& painter, const View& view) const {
    if (_alpha <= 0) return;
    const View faded{view.toScreen, view.alpha * _alpha};
    for (const Entry& painted : BoardPlaces::PaintedBy(*this)) {
        const Drawable& drawable = *painted.drawable;
        Guarded(drawable, [&] { drawable.Draw(painter, faded); });
    }
}

void PaintBoard(Painter& painter, const View& view) {
    BoardPlaces::Collect();
    for (const Entry& entry : BoardPlaces::board) {
        const Drawable& drawable = *entry.drawable;
        Guarded(drawable, [&] { drawable.Draw(painter, view); });
    }
}

}  // namespace redoubt
