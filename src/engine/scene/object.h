#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/prefetch.h"
#include "base/ref.h"
#include "base/small_blocks.h"

namespace redoubt {

class Component;

namespace detail {
template <class T>
std::unique_ptr<Component> MakeComponent();
}

/// Whether a search through the tree also looks at inactive objects.
enum class Search { Active, All };

/// A node of the scene: a name, a place, components and children. Its parent owns it; everything else holds a `Ref`.
/// Board objects are placed in board units and interface objects in screen units.
/// Made by the thousand and read in every frame, so cut from blocks that lie in large pages, each on a line of its own.
class alignas(64) Object final : public Tracked, public CutFromSceneBlocks {
public:
    /// Makes an empty, active object; without a parent it goes to the top of the scene.
    static Ref<Object> Create(std::string name, Ref<Object> parent = nullptr);

    /// An object outside any scene, which runs no hook until it is adopted by one inside.
    explicit Object(std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Menu/Panel/Title"
    std::string Path() const;

    // Life.

    /// Its own switch.
    bool IsActive() const { return _active; }
    /// It and everything above it are active.
    bool IsActiveInScene() const { return _activeInScene; }
    /// Runs the hooks of everything that this switches on or off before it returns.
    void SetActive(bool active);
    /// Deactivates it now and destroys it at the end of the frame; until then `Ref`s to it hold.
    void Destroy();
    bool IsBeingDestroyed() const { return _doomed; }
    void DestroyChildren();
    /// Moves it out of the scene, to where it outlives scene changes.
    void KeepAcrossScenes();

    // Tree.

    Ref<Object> Parent() const { return _parent; }
    /// Makes it the last child, with the same local placement. No parent means the top of the scene.
    void SetParent(Ref<Object> parent);
    /// The same, but it stays where it is seen.
    void SetParentInPlace(Ref<Object> parent);
    Object& Adopt(std::unique_ptr<Object> child);
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;

    /// Counts those that are being destroyed too.
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object& Child(int index) const { return *_children.at(index); }
    /// A copy of the list, safe to walk while the tree changes; without those that are being destroyed.
    std::vector<Ref<Object>> Children() const;
    /// The nearest descendant with this name or path ("Panel/Title"), active or not.
    Ref<Object> Find(std::string_view path) const;

    /// How the scene's trees have changed where they are walked in order, which is everywhere but below the top of the
    /// interface, since they were last looked at: so that what follows their order can mend only what has changed.
    /// Changes to objects outside the trees are not noted until those objects join them.
    struct TreeChanges {
        /// Each joined the trees, or moved within them, as the last child of its parent.
        std::vector<Ref<Object>> adopted;
        /// Each had a drawn component added, as its last.
        std::vector<Ref<Object>> added;
        /// Anything else: moves among siblings, moves out of the walked trees, a new tree, or more changes than are
        /// worth noting one by one. Nothing more is noted then.
        bool reshaped = false;

        bool Any() const { return reshaped || !adopted.empty() || !added.empty(); }
    };
    static const TreeChanges& ChangesToTrees() { return treeChanges; }
    static void ForgetChangesToTrees();

    /// Where it stands in a numbering of the walked trees, depth first, that leaves room after each object's own
    /// components and after what lies below it: what follows the trees' order keeps it. Its part of the numbering
    /// runs from `first` to where the next part begins, its own components take numbers up to `ownNext`, and room for
    /// more children starts at `next`.
    struct TreeNumbers {
        std::uint64_t first = 0;
        std::uint64_t ownNext = 0;
        std::uint64_t next = 0;
    };
    TreeNumbers& Numbers() const { return _numbers; }
    /// In the scene's trees, with no top of the interface above it.
    bool IsWalked() const;
    /// It is walked and is no top of the interface itself.
    bool WalksChildren() const;

    int SiblingIndex() const;
    /// In the interface later siblings are drawn in front.
    void SetSiblingIndex(int index);
    void MoveToFront() { SetSiblingIndex(_parent->ChildCount()); }
    void MoveToBack() { SetSiblingIndex(0); }

    // Components. `T` may be a base class or an interface; `Object` stands for the object itself.

    /// If the object is active, the new component's hooks run at once.
    template <class T>
    Ref<T> Add() {
        return static_cast<T&>(Add(detail::MakeComponent<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    const SceneVector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    Ref<T> Get() const {
        if constexpr (std::same_as<T, Object>) {
            return const_cast<Object*>(this);
        } else {
            for (const auto& component : _components) {
                if (T* found = dynamic_cast<T*>(component.get())) return found;
            }
            return nullptr;
        }
    }

    /// On this object, else on the nearest one above.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> found = Get<T>();
        return found || _parent == nullptr ? found : _parent->GetInParents<T>();
    }

    /// On this object and all below, depth first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> all;
        Visit(search, [&](const Object& object) {
            if (const Ref<T> found = object.Get<T>()) all.push_back(found);
        });
        return all;
    }

    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const {
        const auto all = GetAllInChildren<T>(search);
        return all.empty() ? Ref<T>() : all.front();
    }

    /// Visits this object and those below it, depth first. The visitor must not change the tree.
    void Visit(Search search, const std::function<void(const Object&)>& visitor) const;

    // Placement.

    /// From the origin, in the parent's space.
    Vec2 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec2 position);
    float LocalRotation() const { return _rotation; }
    /// The `Direction` of the local rotation, kept beside it.
    Vec2 LocalFacing() const { return _facing; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

    Vec2 Position() const { return Space().origin; }
    void SetPosition(Vec2 position);
    float Rotation() const;
    void SetRotation(float degrees);

    /// The point of the parent's space that the local position is measured from. Layout puts it on an interface
    /// object's anchor; for all others it is zero.
    Vec2 Origin() const { return _origin; }
    void SetOrigin(Vec2 origin);

    /// From this object's space to the board or the screen, worked out when asked: a move marks only the object moved,
    /// and what lies below it finds out from the spaces above it once it is asked, so that a view of many parts that
    /// moves in every frame does not reach all of them with each move. A move of one with nothing below it tells no
    /// other space that it may be out of date.
    const Affine& Space() const {
        if (_spaceCheckedAt != spaceMoves) UpdateSpace();
        return _space;
    }
    /// The space of an object placed so within its parent's: what `Space` composes, for one that keeps placements of
    /// its own. `facing` is the `Direction` of its rotation.
    static Affine LocalSpaceOf(Vec2 origin, Vec2 position, Vec2 facing, Vec2 scale) {
        return {facing * scale.x, Vec2(-facing.y, facing.x) * scale.y, origin + position};
    }

    /// The lines of memory that finding its space and moving it read, its first: what a walk over objects that are
    /// painted or updated asks for ahead. The rest, its lists and name, lie beyond.
    static constexpr int kPlacementLines = 2;
    /// Asks the processor for those lines of its parent, which finding its space reads: for a walk that will ask for
    /// it a few steps on.
    void AskForParent() const { Prefetch(_parent, kPlacementLines); }

private:
    friend class Lifecycle;

    std::unique_ptr<Object> Detach();
    void InvalidateSpace();
    void UpdateSpace() const;
    Affine LocalSpace() const;

    static void NoteReshaped();

    static inline TreeChanges treeChanges{.reshaped = true};
    /// Counts the moves of all objects that have others below them: a space asked for again before the next such move
    /// is known to be up to date, unless its own object has moved, which then forgets when it was last checked.
    static inline std::uint64_t spaceMoves = 1;
    /// Counts the spaces worked out, to tell each from the last.
    static inline std::uint64_t spacesWorkedOut = 0;

    // What finding its space reads lies in its first line of memory, beside what makes it a `Tracked`: a crowded
    // frame asks for the spaces of thousands of objects, and for each of them its parent's.
    mutable Affine _space;
    /// Which space it is, of those worked out, which are numbered in turn; none while its own place has changed since.
    /// One worked out after its parent's is as up to date as its parent's.
    mutable std::uint64_t _spaceMade = 0;
    /// The last count of moves at which it was known to be up to date.
    mutable std::uint64_t _spaceCheckedAt = 0;
    Object* _parent = nullptr;

    Vec2 _origin{};
    Vec2 _position{};
    Vec2 _scale{1, 1};
    Vec2 _facing{1, 0};
    float _rotation = 0;

    bool _active = true;
    bool _activeInScene = false;
    bool _doomed = false;
    bool _isRoot = false;

    SceneVector<std::unique_ptr<Object>> _children;
    SceneVector<std::unique_ptr<Component>> _components;
    std::string _name;
    mutable TreeNumbers _numbers;
};

}  // namespace redoubt
