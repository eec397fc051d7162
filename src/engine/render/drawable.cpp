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

    auto operator<=>(const GroupedEntry&) const = default;  // NOLINT(modernize-use-nullptr): a false finding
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

/// The drawables that run, and where each stands in the trees. A frame visits only these: walking every object of the
/// scene, as many as there are pooled and hidden ones, had cost a quarter of a frame with thousands of enemies. The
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

    /// Sorts what the board paints itself into `board`, and what each group paints into `grouped`, by group.
    static void Collect() {
        if (placedAt != Object::TreeVersion()) Place();
        board.clear();
        grouped.clear();
        for (const Drawable* drawable : running) {
            // One that runs on an object outside the scene's trees.
            if (drawable->_placedAt != placedAt || drawable->_belowInterface) continue;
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
                grouped.push_back({group, {0, drawable->Order(), drawable->_placeInTree, drawable}});
            }
        }
        std::ranges::sort(board);
        std::ranges::sort(grouped);
        ++gatherings;
        for (std::uint32_t first = 0, end = 0; first < grouped.size(); first = end) {
            auto* group = const_cast<Drawable*>(grouped[first].group);
            for (end = first + 1; end < grouped.size() && grouped[end].group == group;) ++end;
            group->_gatheredAt = gatherings;
            group->_firstPainted = first;
            group->_endPainted = end;
        }
    }

    /// What a group paints, back to front.
    static std::span<const GroupedEntry> PaintedBy(const Drawable& group) {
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
        for (const Object* top : {&Scene::Root(), &Scene::Kept()}) Place(*top, false, nullptr, count);
    }

    static void Place(const Object& object, bool belowInterface, const Drawable* above, std::uint32_t& count) {
        const Drawable* first = nullptr;
        Drawable* last = nullptr;
        bool isInterfaceRoot = false;
        for (const auto& component : object.Components()) {
            const Kind& kind = KindOf(*component);
            isInterfaceRoot |= kind.isInterfaceRoot;
            if (!kind.isDrawable) continue;
            auto& drawable = static_cast<Drawable&>(*component);
            drawable._paintsTree = drawable.PaintsTree();
            if (!drawable._paintsTree) continue;
            (last != nullptr ? last->_nextOnObject : first) = &drawable;
            last = &drawable;
            drawable._nextOnObject = nullptr;
            drawable._firstAbove = above;
        }
        const Drawable* around = first != nullptr ? first : above;
        for (const auto& component : object.Components()) {
            if (!KindOf(*component).isDrawable) continue;
            auto& drawable = static_cast<Drawable&>(*component);
            drawable._placeInTree = count++;
            drawable._placedAt = placedAt;
            drawable._belowInterface = belowInterface;
            drawable._firstAround = around;
        }
        for (int i = 0; i < object.ChildCount(); ++i) {
            Place(object.Child(i), belowInterface || isInterfaceRoot, around, count);
        }
    }

    static inline std::vector<Drawable*> running;
    static inline std::vector<GroupedEntry> grouped;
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
    for (const GroupedEntry& painted : BoardPlaces::PaintedBy(*this)) {
        const Drawable& drawable = *painted.entry.drawable;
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
