#include "engine/render/drawable.h"

#include <algorithm>

#include "base/small_blocks.h"
#include "engine/scene/guarded.h"
#include "engine/scene/scene.h"

namespace redoubt {

/// Of a drawable, in the order that paints it: by layer, which only the board's own list heeds, by order, and by its
/// place in the trees.
struct Drawable::Listing : CutFromSceneBlocks {
    struct Entry {
        int height;
        int order;
        std::uint32_t placeInTree;
        Drawable* drawable;

        auto operator<=>(const Entry&) const = default;  // NOLINT(modernize-use-nullptr): a false finding
    };

    /// What it paints that runs, in no order, each with where it then stood: so sorting them reads no drawable.
    SceneVector<Entry> listed;
    /// The same, back to front once asked for. Between two asks, those sorted before stay in their order, those gone
    /// since leave gaps among them, and those come since follow them.
    SceneVector<Entry> sorted;
    std::size_t sortedCount = 0;
    SceneVector<Entry> merged;
    bool isSorted = true;
    /// The board's own list sorts by layer first.
    bool byLayer = false;

    Entry EntryOf(Drawable& drawable) const {
        return {byLayer ? drawable.Layer().Height() : 0, drawable.Order(), drawable._placeInTree, &drawable};
    }

    void Add(const Entry& entry) {
        sorted.push_back(entry);
        isSorted = false;
    }

    void Remove(const Entry& entry) {
        isSorted = false;
        const auto ordered = std::span(sorted).first(sortedCount);
        if (const auto found = std::ranges::lower_bound(ordered, entry); found != ordered.end() && *found == entry) {
            found->drawable = nullptr;  // A gap, which keeps the order of the rest.
            return;
        }
        const auto come =
            std::ranges::find(sorted.begin() + static_cast<std::ptrdiff_t>(sortedCount), sorted.end(), entry);
        if (come == sorted.end()) return;
        *come = sorted.back();
        sorted.pop_back();
    }

    void Clear() {
        listed.clear();
        sorted.clear();
        sortedCount = 0;
        isSorted = true;
    }

    /// Asking a list that has not changed, as most groups' have not, costs no call.
    std::span<const Entry> Sorted() { return isSorted ? std::span<const Entry>(sorted) : SortAgain(); }

    /// Those of the board change a few at a time among thousands: sorting only those come since, and merging them
    /// with the rest, costs a walk of the list where sorting it whole each time cost a twentieth of a crowded frame.
    [[gnu::noinline]] std::span<const Entry> SortAgain() {
        isSorted = true;
        const auto come = sorted.begin() + static_cast<std::ptrdiff_t>(sortedCount);
        std::sort(come, sorted.end());
        // Only those sorted before leave gaps.
        const auto kept =
            std::ranges::remove(sorted.begin(), come, static_cast<Drawable*>(nullptr), &Entry::drawable).begin();
        // Into room kept for it, where merging in place asked for a buffer each time and merging onto its end added
        // each entry in a call of its own.
        const auto count = static_cast<std::size_t>((kept - sorted.begin()) + (sorted.end() - come));
        if (merged.size() < count) merged.resize(count);
        std::merge(sorted.begin(), kept, come, sorted.end(), merged.begin());
        merged.resize(count);
        std::swap(sorted, merged);
        sortedCount = count;
        return sorted;
    }
};

/// The drawables that run, and where each stands in the trees. Each that the board paints is listed with what paints
/// it, the board itself or the group around it, as it starts to run, and leaves that list as it stops; a list is
/// sorted again only after it has changed. So a frame visits what is painted, and only the board and the groups that
/// changed sort theirs: gathering every drawable of the board in each frame, and sorting each group's, had cost a
/// fifth of a frame with thousands of enemies. The trees are walked again only after they have changed shape, which
/// switching objects on and off does not do.
class BoardPlaces {
public:
    using Entry = Drawable::Listing::Entry;

    static void Join(Drawable& drawable) {
        if (drawable._placeInRunning >= 0) return;
        drawable._placeInRunning = static_cast<int>(running.size());
        running.push_back(&drawable);
        if (IsPlaced(drawable)) Enlist(drawable);
    }

    static void Leave(Drawable& drawable) {
        Delist(drawable);
        const int place = std::exchange(drawable._placeInRunning, -1);
        if (place < 0) return;
        Drawable* moved = running.back();
        running.pop_back();
        if (moved == &drawable) return;
        running[place] = moved;
        moved->_placeInRunning = place;
    }

    /// A change of its layer or order.
    static void Moved(Drawable& drawable) {
        Drawable::Listing* listing = drawable._listedIn;
        if (listing == nullptr) return;
        Entry& listed = listing->listed[drawable._placeInListing];
        listing->Remove(listed);
        listed = listing->EntryOf(drawable);
        listing->Add(listed);
    }

    /// One that paints its tree and is switched off no longer paints it: the group around it does.
    static void Switched(Drawable& drawable) {
        if (!drawable.PaintsTree()) return;
        std::erase(switchedOff, &drawable);
        if (!drawable.IsEnabled()) switchedOff.push_back(&drawable);
    }

    static void Gone(Drawable& drawable) {
        Leave(drawable);
        std::erase(switchedOff, &drawable);
        if (drawable._listing == nullptr) return;
        for (const Entry& listed : drawable._listing->listed) listed.drawable->_listedIn = nullptr;
        std::erase(withListing, &drawable);
    }

    /// Makes ready what the board paints.
    static void Collect() {
        if (placedAt != Object::TreeVersion()) Place();
        ++gatherings;
        gatheringAll = std::ranges::any_of(switchedOff, [](const Drawable* off) {
            return off->_placedAt == placedAt && off->Host().IsActiveInScene();
        });
        if (gatheringAll) GatherAll();
    }

    /// What the board paints itself, back to front.
    static std::span<const Entry> OfBoard() { return gatheringAll ? std::span<const Entry>(board) : top.Sorted(); }

    /// What a group paints, back to front.
    static std::span<const Entry> PaintedBy(const Drawable& group) {
        if (gatheringAll) {
            if (group._gatheredAt != gatherings) return {};
            return std::span(grouped).subspan(group._firstPainted, group._endPainted - group._firstPainted);
        }
        return group._listing != nullptr ? group._listing->Sorted() : std::span<const Entry>();
    }

private:
    /// Of a drawable that a group paints.
    struct GroupedEntry {
        const Drawable* group;
        Entry entry;
    };

    /// True if it stands where the trees were last walked, and they have kept their shape since. One below the
    /// interface, which paints it itself, or on an object outside the scene's trees, is not.
    static bool IsPlaced(const Drawable& drawable) {
        return placedAt == Object::TreeVersion() && drawable._placedAt == placedAt;
    }

    static Drawable::Listing& ListingOf(const Drawable* group) {
        if (group == nullptr) return top;
        auto* owner = const_cast<Drawable*>(group);  // The board's own record of the group.
        if (owner->_listing == nullptr) {
            owner->_listing = std::make_unique<Drawable::Listing>();
            withListing.push_back(owner);
        }
        return *owner->_listing;
    }

    static void Enlist(Drawable& drawable) {
        const Drawable* group = nullptr;
        if (drawable._paintsTree) {
            // Another before it on the same object paints this one's tree.
            if (drawable._firstAround != &drawable) return;
            group = drawable._firstAbove;
        } else {
            group = drawable._firstAround;
        }
        Drawable::Listing& listing = ListingOf(group);
        drawable._listedIn = &listing;
        drawable._placeInListing = static_cast<int>(listing.listed.size());
        listing.listed.push_back(listing.EntryOf(drawable));
        listing.Add(listing.listed.back());
    }

    static void Delist(Drawable& drawable) {
        Drawable::Listing* listing = std::exchange(drawable._listedIn, nullptr);
        if (listing == nullptr) return;
        listing->Remove(listing->listed[drawable._placeInListing]);
        const Entry moved = listing->listed.back();
        listing->listed.pop_back();
        if (moved.drawable == &drawable) return;
        listing->listed[drawable._placeInListing] = moved;
        moved.drawable->_placeInListing = drawable._placeInListing;
    }

    /// While a group that paints its tree is switched off on an object that runs, each drawable goes to the nearest
    /// group around it that runs, found in each frame.
    static void GatherAll() {
        board.clear();
        pending.clear();
        groups.clear();
        for (Drawable* drawable : running) {
            if (drawable->_placedAt != placedAt) continue;
            const Drawable* group = nullptr;
            if (drawable->_paintsTree) {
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

        // Each group's stretch in turn, and then what each paints sorted within it.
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

    /// The first that runs of those that paint their trees, from this one outwards.
    static const Drawable* Painting(const Drawable* around) {
        while (around != nullptr && !around->IsRunning()) {
            around = around->_nextOnObject != nullptr ? around->_nextOnObject : around->_firstAbove;
        }
        return around;
    }

    /// Walks the trees for where each drawable stands, and lists anew each that runs.
    static void Place() {
        placedAt = Object::TreeVersion();
        top.Clear();
        for (Drawable* drawable : running) drawable->_listedIn = nullptr;
        std::uint32_t count = 0;
        for (Drawable* owner : withListing) owner->_listing->Clear();
        for (const Object* tree : {&Scene::Root(), &Scene::Kept()}) Place(*tree, nullptr, count);
        for (Drawable* drawable : running) {
            if (drawable->_placedAt == placedAt) Enlist(*drawable);
        }
    }

    /// Leaves out what lies below the interface, which is most of the objects and paints itself.
    static void Place(const Object& object, const Drawable* above, std::uint32_t& count) {
        const std::size_t firstFound = found.size();
        bool isInterfaceRoot = false;
        for (const auto& component : object.Components()) {
            const Component::Walked walked = component->WalkedAs();
            isInterfaceRoot |= walked == Component::Walked::InterfaceTop;
            if (walked == Component::Walked::Drawn) found.push_back(static_cast<Drawable*>(component.get()));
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
    /// What the board paints itself.
    static inline Drawable::Listing top{.byLayer = true};
    /// Those that have had something to paint.
    static inline std::vector<Drawable*> withListing;
    /// Those that paint their trees and are switched off, whether they stand in the trees or not.
    static inline std::vector<Drawable*> switchedOff;
    static inline std::uint64_t placedAt = UINT64_MAX;
    static inline std::uint64_t gatherings = 0;

    // The whole board gathered in a frame.
    static inline bool gatheringAll = false;
    static inline std::vector<Entry> board;
    static inline std::vector<GroupedEntry> pending;
    static inline std::vector<const Drawable*> groups;
    static inline std::vector<Entry> grouped;
};

REGISTER_COMPONENT(SortingGroup);

Drawable::Drawable() {
    SetWalkedAs(Walked::Drawn);
}

Drawable::~Drawable() {
    BoardPlaces::Gone(*this);
}

void Drawable::SetLayer(SortingLayer layer) {
    if (std::exchange(_layer, layer) != layer) BoardPlaces::Moved(*this);
}

void Drawable::SetOrder(int order) {
    if (std::exchange(_order, order) != order) BoardPlaces::Moved(*this);
}

void Drawable::OnRunningChanged() {
    IsRunning() ? BoardPlaces::Join(*this) : BoardPlaces::Leave(*this);
}

void Drawable::OnEnabledChanged() {
    BoardPlaces::Switched(*this);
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
    for (const BoardPlaces::Entry& painted : BoardPlaces::PaintedBy(*this)) {
        const Drawable& drawable = *painted.drawable;
        Guarded(drawable, [&] { drawable.Draw(painter, faded); });
    }
}

void PaintBoard(Painter& painter, const View& view) {
    BoardPlaces::Collect();
    for (const BoardPlaces::Entry& entry : BoardPlaces::OfBoard()) {
        const Drawable& drawable = *entry.drawable;
        Guarded(drawable, [&] { drawable.Draw(painter, view); });
    }
}

}  // namespace redoubt
