#include "engine/render/drawable.h"

#include <algorithm>
#include <iterator>

#include "base/prefetch.h"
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
        std::uint64_t placeInTree;
        Drawable* drawable;

        auto operator<=>(const Entry&) const = default;  // NOLINT(modernize-use-nullptr): a false finding
    };

    // What painting reads in every frame comes first, so that it lies in one line as a rule.

    /// What it paints that runs, back to front once asked for. Between two asks, those sorted before stay in their
    /// order, those gone since leave gaps among them, and those come since follow them.
    SceneVector<Entry> sorted;
    bool isSorted = true;
    /// The board's own list sorts by layer first.
    bool byLayer = false;
    /// Whether it has changed since its group last kept what it paints, and since `painting` was made.
    bool changedSinceKept = false;
    bool paintingFresh = true;
    std::size_t sortedCount = 0;
    /// The group that keeps what it paints in itself.
    SortingGroup* inPlace = nullptr;
    /// The drawables of `sorted`, for a group that paints too many to keep them in itself.
    SceneVector<const Drawable*> painting;
    /// The same in no order, each with where it then stood: so sorting them reads no drawable.
    SceneVector<Entry> listed;
    SceneVector<Entry> merged;
    /// The places of the gaps among those sorted before, in no order.
    SceneVector<std::uint32_t> gaps;

    Entry EntryOf(Drawable& drawable) const {
        return {byLayer ? drawable.Layer().Height() : 0, drawable.Order(), drawable._placeInTree, &drawable};
    }

    void Add(const Entry& entry) {
        sorted.push_back(entry);
        Changed();
    }

    void Remove(const Entry& entry) {
        Changed();
        const auto ordered = std::span(sorted).first(sortedCount);
        if (const auto found = std::ranges::lower_bound(ordered, entry); found != ordered.end() && *found == entry) {
            found->drawable = nullptr;  // A gap, which keeps the order of the rest, as it keeps its place.
            gaps.push_back(static_cast<std::uint32_t>(found - ordered.begin()));
            return;
        }
        const auto come =
            std::ranges::find(sorted.begin() + static_cast<std::ptrdiff_t>(sortedCount), sorted.end(), entry);
        if (come == sorted.end()) return;
        *come = sorted.back();
        sorted.pop_back();
    }

    void Clear() {
        Changed();
        listed.clear();
        sorted.clear();
        gaps.clear();
        sortedCount = 0;
        isSorted = true;
    }

    void Changed() {
        isSorted = false;
        paintingFresh = false;
        // Noted apart, as telling the group would read it, which the frame's updates that change its list do not.
        if (inPlace != nullptr && !std::exchange(changedSinceKept, true)) changedInPlace.push_back(this);
    }

    /// Of groups that keep what they paint in themselves, the lists changed since that was last made.
    static inline std::vector<Listing*> changedInPlace;

    /// Asking a list that has not changed, as most groups' have not, costs no call.
    std::span<const Entry> Sorted() { return isSorted ? std::span<const Entry>(sorted) : SortAgain(); }

    /// The drawables of `Sorted()`.
    std::span<const Drawable* const> Painting() {
        const std::span<const Entry> entries = Sorted();
        if (!paintingFresh) {
            painting.resize(entries.size());
            std::ranges::transform(entries, painting.begin(), &Entry::drawable);
            paintingFresh = true;
        }
        return painting;
    }

    /// Those of the board change a few at a time among thousands, all over the list: those come since are sorted
    /// and each is put after those sorted before that it follows, found by halving, and the rest is copied in the
    /// stretches between them and the gaps. Sorting the whole list each time cost a twentieth of a crowded frame, and
    /// merging it whole, which compared every entry, a hundredth.
    [[gnu::noinline]] std::span<const Entry> SortAgain() {
        isSorted = true;
        const std::span<Entry> before = std::span(sorted).first(sortedCount);
        const std::span<Entry> come = std::span(sorted).subspan(sortedCount);
        std::ranges::sort(come);
        std::ranges::sort(gaps);
        merged.resize(sorted.size() - gaps.size());
        Entry* out = merged.data();
        std::size_t from = 0;
        auto gap = gaps.begin();
        // Copies those sorted before, from `from` up to `to`, but the gaps.
        const auto keepUpTo = [&](std::size_t to) {
            for (; gap != gaps.end() && *gap < to; ++gap) {
                out = std::copy(before.begin() + from, before.begin() + *gap, out);
                from = *gap + 1;
            }
            out = std::copy(before.begin() + from, before.begin() + to, out);
            from = to;
        };
        for (const Entry& entry : come) {
            keepUpTo(std::upper_bound(before.begin() + from, before.end(), entry) - before.begin());
            *out++ = entry;
        }
        keepUpTo(before.size());
        gaps.clear();
        std::swap(sorted, merged);
        sortedCount = sorted.size();
        return sorted;
    }
};

namespace {

/// The lines of memory that so many bytes from there lie in, as blocks are not cut on lines.
int LinesSpanned(const void* at, std::size_t bytes) {
    constexpr std::size_t kLine = 64;
    return static_cast<int>((reinterpret_cast<std::uintptr_t>(at) % kLine + bytes + kLine - 1) / kLine);
}

}  // namespace

/// The drawables that run, and where each stands in the trees. Each that the board paints is listed with what paints
/// it, the board itself or the group around it, as it starts to run, and leaves that list as it stops; a list is
/// sorted again only after it has changed. So a frame visits what is painted, and only the board and the groups that
/// changed sort theirs: gathering every drawable of the board in each frame, and sorting each group's, had cost a
/// fifth of a frame with thousands of enemies. The trees are walked again only after they have changed shape, which
/// switching objects on and off does not do.
class BoardPlaces {
public:
    using Entry = Drawable::Listing::Entry;
    static_assert(sizeof(Drawable::Listing) <= 144);  // One for each group, read as what it paints changes.

    /// Each object's part of the numbering when the trees are walked whole, of which its own drawables and what lies
    /// below it take little, and the rest is room for what is added to it. Whatever joins an object takes an eighth
    /// of the room left after all below it.
    static constexpr std::uint64_t kRoomWhenWalked = std::uint64_t{1} << 40;
    static constexpr std::uint64_t kAllRoom = std::uint64_t{1} << 62;
    static constexpr std::uint64_t kSharesOfRoom = 8;
    /// Past so many drawables that start to run while the trees' changes wait to be looked at, as in a match that is
    /// not drawn, all that run are listed anew with a walk.
    static constexpr std::size_t kJoinedNoted = 256;

    static void Join(Drawable& drawable) {
        if (drawable._placeInRunning >= 0) return;
        drawable._placeInRunning = static_cast<int>(running.size());
        running.push_back(&drawable);
        if (drawable._placedAt != walks) return;
        if (!Object::ChangesToTrees().Any()) {
            Enlist(drawable);
        } else if (!enlistingAll) {
            // What groups it stands in may have changed, or gone: it is listed once the changes have been looked at.
            joined.push_back(&drawable);
            if (joined.size() > kJoinedNoted) enlistingAll = true;
        }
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
        if (!joined.empty()) std::erase(joined, &drawable);
        if (drawable._listing == nullptr) return;
        if (drawable._listing->changedSinceKept) std::erase(Drawable::Listing::changedInPlace, drawable._listing.get());
        for (const Entry& listed : drawable._listing->listed) listed.drawable->_listedIn = nullptr;
        std::erase(withListing, &drawable);
    }

    /// Makes ready what the board paints.
    static void Collect() {
        if (const Object::TreeChanges& changes = Object::ChangesToTrees(); changes.Any()) {
            if (changes.reshaped || enlistingAll || !PlaceChanges(changes)) {
                Place();
            } else {
                for (Drawable* drawable : joined) {
                    if (drawable->_placeInRunning >= 0 && drawable->_placedAt == walks &&
                        drawable->_listedIn == nullptr) {
                        Enlist(*drawable);
                    }
                }
            }
            Object::ForgetChangesToTrees();
            joined.clear();
            enlistingAll = false;
        }
        KeepChangedInPlace();
        ++gatherings;
        gatheringAll = std::ranges::any_of(
            switchedOff, [](const Drawable* off) { return off->_placedAt == walks && off->Host().IsActiveInScene(); });
        if (gatheringAll) GatherAll();
    }

    /// Each list that the board paints from, back to front: its own first, then those of the groups that have any,
    /// in the order of the groups' addresses. After a walk of the whole trees, if asked, which must give the same.
    static std::vector<PaintedList> Lists(bool walkWhole) {
        Collect();
        if (walkWhole) {
            Place();
            Collect();
        }
        std::vector<PaintedList> lists{{nullptr, {}}};
        std::ranges::transform(OfBoard(), std::back_inserter(lists[0].drawables), &Entry::drawable);
        std::vector<const Drawable*> painting;
        if (gatheringAll) {
            painting = groups;
        } else {
            painting.assign(withListing.begin(), withListing.end());
        }
        std::ranges::sort(painting);
        for (const Drawable* group : painting) {
            if (const auto painted = PaintedBy(*group); !painted.empty()) {
                lists.push_back({group, {painted.begin(), painted.end()}});
            }
        }
        return lists;
    }

    static std::uint64_t Walks() { return walks; }

    /// What the board paints itself, back to front.
    static std::span<const Entry> OfBoard() { return gatheringAll ? std::span<const Entry>(board) : top.Sorted(); }

    /// What a group paints, back to front. Asked of every drawable of the board's list, twice of each group.
    static std::span<const Drawable* const> PaintedBy(const Drawable& group) {
        if (!gatheringAll) {
            if (group._listing == nullptr) return {};
            if (group._paintsInPlace) {
                const auto& inPlace = static_cast<const SortingGroup&>(group);
                if (inPlace._paintedCount != SortingGroup::kTooManyInPlace) {
                    return std::span(inPlace._painted).first(inPlace._paintedCount);
                }
            }
        }
        return PaintedAfresh(group);
    }

private:
    /// Of a drawable that a group paints.
    struct GroupedEntry {
        const Drawable* group;
        Entry entry;
    };

    static Drawable::Listing& ListingOf(const Drawable* group) {
        if (group == nullptr) return top;
        auto* owner = const_cast<Drawable*>(group);  // The board's own record of the group.
        if (owner->_listing == nullptr) {
            owner->_listing = std::make_unique<Drawable::Listing>();
            if (owner->_paintsInPlace) owner->_listing->inPlace = static_cast<SortingGroup*>(owner);
            withListing.push_back(owner);
        }
        return *owner->_listing;
    }

    /// Out of line, as nearly every group's is kept in it.
    [[gnu::noinline]] static std::span<const Drawable* const> PaintedAfresh(const Drawable& group) {
        if (gatheringAll) {
            if (group._gatheredAt != gatherings) return {};
            return std::span(groupedDrawables).subspan(group._firstPainted, group._endPainted - group._firstPainted);
        }
        return group._listing->Painting();
    }

    /// Makes again what the groups whose lists have changed keep in themselves. Each group lies far from the others,
    /// so all are asked for first.
    static void KeepChangedInPlace() {
        std::vector<Drawable::Listing*>& changed = Drawable::Listing::changedInPlace;
        for (const Drawable::Listing* listing : changed) Prefetch(listing, LinesOf<Drawable::Listing>());
        for (const Drawable::Listing* listing : changed) {
            const std::uint8_t* kept = &listing->inPlace->_paintedCount;
            Prefetch(kept, LinesSpanned(kept, sizeof(std::uint64_t) + sizeof(SortingGroup::_painted)));
            const std::size_t entries = std::min(listing->sorted.size(), SortingGroup::kPaintedInPlace + 1);
            Prefetch(listing->sorted.data(), LinesSpanned(listing->sorted.data(), entries * sizeof(Entry)));
        }
        for (Drawable::Listing* listing : changed) {
            listing->changedSinceKept = false;
            const std::span<const Entry> sorted = listing->Sorted();
            SortingGroup& group = *listing->inPlace;
            if (sorted.size() > SortingGroup::kPaintedInPlace) {
                group._paintedCount = SortingGroup::kTooManyInPlace;
                continue;
            }
            group._paintedCount = static_cast<std::uint8_t>(sorted.size());
            std::ranges::transform(sorted, group._painted.begin(), &Entry::drawable);
        }
        changed.clear();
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
            if (drawable->_placedAt != walks) continue;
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
        groupedDrawables.resize(grouped.size());
        std::ranges::transform(grouped, groupedDrawables.begin(), &Entry::drawable);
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
        ++walks;
        top.Clear();
        for (Drawable* drawable : running) drawable->_listedIn = nullptr;
        for (Drawable* owner : withListing) owner->_listing->Clear();
        // Room enough for every object, with each part of the numbering still far larger than any part of a tree that
        // is added to it.
        const std::uint64_t room = std::min(kRoomWhenWalked, kAllRoom / (4 * walkedObjects + 4096));
        walkedObjects = 0;
        std::uint64_t count = 0;
        for (const Object* tree : {&Scene::Root(), &Scene::Kept()}) Place(*tree, nullptr, count, room, false);
        for (Drawable* drawable : running) {
            if (drawable->_placedAt == walks) Enlist(*drawable);
        }
    }

    /// Numbers the drawables of an object and of all that lies below it, from `count` on, leaving `room` after its
    /// own and after all below it. Leaves out what lies below the interface, which is most of the objects and paints
    /// itself. When placing what has been added to the trees, lists each that runs anew.
    static void Place(const Object& object, const Drawable* above, std::uint64_t& count, std::uint64_t room,
                      bool enlist) {
        ++walkedObjects;
        const std::size_t firstFound = found.size();
        const bool isInterfaceRoot = FindDrawn(object);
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
        Object::TreeNumbers& numbers = object.Numbers();
        numbers.first = count;
        for (Drawable* drawable : here) {
            if (enlist) Delist(*drawable);
            drawable->_placeInTree = count++;
            drawable->_placedAt = walks;
            drawable->_firstAround = around;
        }
        numbers.ownNext = count;
        count += room;
        if (enlist) {
            for (Drawable* drawable : here) {
                if (drawable->_placeInRunning >= 0) Enlist(*drawable);
            }
        }
        found.resize(firstFound);
        if (!isInterfaceRoot) {
            for (int i = 0; i < object.ChildCount(); ++i) Place(object.Child(i), around, count, room, enlist);
        }
        numbers.next = count;
        count += room;
    }

    /// Puts its drawn components on the list of those found; true if it is a top of the interface.
    static bool FindDrawn(const Object& object) {
        bool isInterfaceRoot = false;
        for (const auto& component : object.Components()) {
            const Component::Walked walked = component->WalkedAs();
            isInterfaceRoot |= walked == Component::Walked::InterfaceTop;
            if (walked == Component::Walked::Drawn) found.push_back(static_cast<Drawable*>(component.get()));
        }
        return isInterfaceRoot;
    }

    /// Mends the numbering for objects that have joined the trees as last children, and drawables added to objects
    /// as their last components, as the walk of the whole trees would have numbered them; false if it cannot.
    static bool PlaceChanges(const Object::TreeChanges& changes) {
        // Those added whole, none within another: each parent's are its last children.
        added.clear();
        for (const Ref<Object>& adopted : changes.adopted) {
            const Object* object = adopted.Get();
            if (object != nullptr && object->IsWalked() && !Holds(added, object)) added.push_back(object);
        }
        unplaced.clear();
        for (const Object* object : added) {
            bool within = false;
            for (const Object* above = object->Parent().Get(); above != nullptr && !within;
                 above = above->Parent().Get()) {
                within = Holds(added, above);
            }
            if (!within) unplaced.push_back(object);
        }
        bySibling.clear();
        for (const Object* object : unplaced) bySibling.emplace_back(object->Parent().Get(), object->SiblingIndex());
        std::ranges::sort(bySibling);
        for (std::size_t i = 0; i < bySibling.size(); ++i) {
            const auto [parent, index] = bySibling[i];
            const bool lastOfParent = i + 1 == bySibling.size() || bySibling[i + 1].first != parent;
            if (lastOfParent ? index != parent->ChildCount() - 1 : bySibling[i + 1].second != index + 1) return false;
        }
        for (const auto& [parent, index] : bySibling) {
            if (!PlaceAdded(parent->Child(index), *parent)) return false;
            std::erase(unplaced, &parent->Child(index));
        }

        for (const Ref<Object>& host : changes.added) {
            if (host && !PlaceAdded(*host, changes)) return false;
        }
        return true;
    }

    /// Numbers an object added as the last child of one that has kept its numbers, and all below it, in the room
    /// left after all below its parent.
    static bool PlaceAdded(Object& object, Object& parent) {
        const Drawable* above = nullptr;
        if (!FindAbove(parent, above)) return false;
        std::uint64_t& next = parent.Numbers().next;
        const std::uint64_t end = EndOf(parent);
        if (end <= next) return false;
        const std::uint64_t share = (end - next) / kSharesOfRoom;
        std::uint64_t objects = 0;
        std::uint64_t drawables = 0;
        Count(object, objects, drawables);
        if (share < drawables + 2 * objects) return false;
        std::uint64_t count = next;
        Place(object, above, count, (share - drawables) / (2 * objects), true);
        next += share;
        return true;
    }

    /// Numbers the drawables added as the last components of an object that has kept its numbers, after its own.
    static bool PlaceAdded(Object& host, const Object::TreeChanges& changes) {
        // Those that joined with an object that holds it have been placed with it.
        if (!host.IsWalked() || std::ranges::any_of(changes.adopted, [&](const Ref<Object>& adopted) {
                return adopted && host.IsWithin(*adopted);
            })) {
            return true;
        }
        const Drawable* above = nullptr;
        if (host.Parent() && !FindAbove(*host.Parent(), above)) return false;
        const std::size_t firstFound = found.size();
        const bool isInterfaceRoot = FindDrawn(host);
        const auto here = std::span(found).subspan(firstFound);
        Drawable* first = nullptr;
        Drawable* last = nullptr;
        for (Drawable* drawable : here) {
            if (drawable->_placedAt == walks && drawable->_paintsTree) {
                if (first == nullptr) first = drawable;
                last = drawable;
            }
        }
        Object::TreeNumbers& numbers = host.Numbers();
        const std::uint64_t end =
            !isInterfaceRoot && host.ChildCount() > 0 ? host.Child(0).Numbers().first : numbers.next;
        bool placed = true;
        for (Drawable* drawable : here) {
            if (drawable->_placedAt == walks) continue;
            drawable->_paintsTree = drawable->PaintsTree();
            // A first group on an object changes what paints all else on it and below it.
            if (numbers.ownNext >= end || (drawable->_paintsTree && first == nullptr)) {
                placed = false;
                break;
            }
            if (drawable->_paintsTree) {
                last->_nextOnObject = drawable;
                last = drawable;
                drawable->_nextOnObject = nullptr;
                drawable->_firstAbove = above;
            }
            drawable->_placeInTree = numbers.ownNext++;
            drawable->_placedAt = walks;
            drawable->_firstAround = first != nullptr ? first : above;
            if (drawable->_placeInRunning >= 0) Enlist(*drawable);
        }
        found.resize(firstFound);
        return placed;
    }

    /// The group around what lies below an object, as the walk would find it: false if the object is below the
    /// interface.
    static bool FindAbove(const Object& object, const Drawable*& above) {
        above = nullptr;
        for (const Object* at = &object; at != nullptr; at = at->Parent().Get()) {
            for (const auto& component : at->Components()) {
                const Component::Walked walked = component->WalkedAs();
                if (walked == Component::Walked::InterfaceTop) return false;
                if (above == nullptr && walked == Component::Walked::Drawn &&
                    static_cast<const Drawable&>(*component).PaintsTree()) {
                    above = static_cast<const Drawable*>(component.get());
                }
            }
        }
        return true;
    }

    /// Where the part of the numbering that an object's room lies in ends: where the next part begins.
    static std::uint64_t EndOf(const Object& object) {
        const Object* parent = object.Parent().Get();
        if (parent == nullptr) return &object == &Scene::Root() ? Scene::Kept().Numbers().first : UINT64_MAX;
        const int index = object.SiblingIndex();
        if (index + 1 == parent->ChildCount()) return parent->Numbers().next;
        // Those that have joined since are numbered after the rest, in the room of the parent.
        const Object& after = parent->Child(index + 1);
        return Holds(unplaced, &after) ? parent->Numbers().next : after.Numbers().first;
    }

    static bool Holds(const std::vector<const Object*>& objects, const Object* object) {
        return std::ranges::find(objects, object) != objects.end();
    }

    /// The objects and the drawables that a walk would number.
    static void Count(const Object& object, std::uint64_t& objects, std::uint64_t& drawables) {
        ++objects;
        bool isInterfaceRoot = false;
        for (const auto& component : object.Components()) {
            isInterfaceRoot |= component->WalkedAs() == Component::Walked::InterfaceTop;
            drawables += component->WalkedAs() == Component::Walked::Drawn ? 1 : 0;
        }
        if (isInterfaceRoot) return;
        for (int i = 0; i < object.ChildCount(); ++i) Count(object.Child(i), objects, drawables);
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
    /// Counts the walks of the whole trees: a drawable numbered since the last has a place in the trees as they were
    /// then, mended since. One below the interface, which paints it itself, or on an object outside the scene's trees,
    /// has none. Until the changes to the trees are next looked at, one that has moved keeps the number it had.
    static inline std::uint64_t walks = 0;
    static inline std::uint64_t walkedObjects = 0;
    /// Of the objects added to the trees since they were last looked at, those not yet numbered.
    static inline std::vector<const Object*> added;
    static inline std::vector<const Object*> unplaced;
    /// Those that have started to run, placed, while the trees' changes waited to be looked at.
    static inline std::vector<Drawable*> joined;
    static inline bool enlistingAll = false;
    /// Those with their parents and places among its children, by parent.
    static inline std::vector<std::pair<Object*, int>> bySibling;
    static inline std::uint64_t gatherings = 0;

    // The whole board gathered in a frame.
    static inline bool gatheringAll = false;
    static inline std::vector<Entry> board;
    static inline std::vector<GroupedEntry> pending;
    static inline std::vector<const Drawable*> groups;
    static inline std::vector<Entry> grouped;
    static inline std::vector<const Drawable*> groupedDrawables;
};

REGISTER_COMPONENT(SortingGroup);
// Painting a group reads it whole, what it keeps of what it paints included: four lines of memory.
static_assert(sizeof(SortingGroup) <= 256);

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
    for (const Drawable* painted : BoardPlaces::PaintedBy(*this)) {
        Guarded(*painted, [&] { painted->Draw(painter, faded); });
    }
}

std::vector<PaintedList> PaintedListsForTesting(bool walkWhole) {
    return BoardPlaces::Lists(walkWhole);
}

std::uint64_t BoardWalksForTesting() {
    return BoardPlaces::Walks();
}

void PaintBoard(Painter& painter, const View& view) {
    BoardPlaces::Collect();
    // What a crowded board paints lies all over memory, and painting it waits for memory more than it computes: each
    // drawable is asked for some steps ahead, as long as a group is, what it keeps of what it paints included; and,
    // once it has come, its object and what it paints if it is a group: a few lines of each, as what a sprite reads
    // lies in its first line but what an emitter reads from its third on; and, once the object has come, the object
    // above it, whose space its own is worked out from (an enemy's, for its figure and its health bar).
    constexpr std::size_t kDrawablesAhead = 8, kObjectsAhead = 4, kParentsAhead = 2;
    constexpr int kPaintedLines = 4;
    const std::span<const BoardPlaces::Entry> entries = BoardPlaces::OfBoard();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i + kDrawablesAhead < entries.size()) {
            const Drawable* ahead = entries[i + kDrawablesAhead].drawable;
            Prefetch(ahead, LinesSpanned(ahead, sizeof(SortingGroup)));
        }
        if (i + kObjectsAhead < entries.size()) {
            const Drawable& ahead = *entries[i + kObjectsAhead].drawable;
            Prefetch(&ahead.Host(), Object::kPlacementLines);
            for (const Drawable* painted : BoardPlaces::PaintedBy(ahead)) Prefetch(painted, kPaintedLines);
        }
        if (i + kParentsAhead < entries.size()) entries[i + kParentsAhead].drawable->Host().AskForParent();
        const Drawable& drawable = *entries[i].drawable;
        Guarded(drawable, [&] { drawable.Draw(painter, view); });
    }
}

}  // namespace redoubt
