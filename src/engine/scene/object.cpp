/*
 * Keeps the scene tree, its change notes and each object's cached space in step. Moving an object
 * detaches it from the parent that owns it and hands it to `Adopt`, which links it, notes the
 * change, drops its stale space and only then lets `Lifecycle` run hooks. Placement setters merely
 * mark a space as outdated; `UpdateSpace` composes it again when it is next asked for. The change
 * notes and the two space counters are static, so all objects share them.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"

namespace redoubt {
namespace {

/// Past so many changes in a frame, as when a scene is built, the trees are walked again whole.
constexpr std::size_t kChangesNoted = 64;

}  // namespace

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    return (parent ? *parent : Scene::Root()).Adopt(std::make_unique<Object>(std::move(name)));
}

Object::Object(std::string name) : _name(std::move(name)) {}

// Defined here because destroying the owned components needs the complete `Component`, which the
// header only declares.
Object::~Object() = default;

std::string Object::Path() const {
    return _parent == nullptr ? _name : _parent->Path() + "/" + _name;
}

void Object::SetActive(bool active) {
    if (std::exchange(_active, active) != active) Lifecycle::Refresh(*this);
}

void Object::Destroy() {
    Lifecycle::Doom(*this);
}

void Object::DestroyChildren() {
    // Walks a copy, since the hooks that run as a child is switched off may change `_children`.
    for (const Ref<Object>& child : Children()) child->Destroy();
}

void Object::KeepAcrossScenes() {
    if (!IsWithin(Scene::Kept())) SetParent(Scene::Kept());
}

void Object::SetParent(Ref<Object> parent) {
    Object& adopter = parent ? *parent : Scene::Root();
    // Thrown before anything is detached, so a refused move leaves the tree as it was.
    if (adopter.IsWithin(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
    // Must be asked before `Detach` clears `_parent`. A move that stays within the walked trees is
    // noted by `Adopt`; only one that leaves them needs the note below.
    const bool wasWalked = !treeChanges.reshaped && IsWalked();
    adopter.Adopt(Detach());
    if (wasWalked && !adopter.WalksChildren()) NoteReshaped();
}

void Object::SetParentInPlace(Ref<Object> parent) {
    const Vec2 position = Position();
    const float rotation = Rotation();
    SetParent(parent);
    SetPosition(position);
    SetRotation(rotation);
}

std::unique_ptr<Object> Object::Detach() {
    if (_parent == nullptr) throw std::logic_error(_name + " is the top of its tree and cannot be moved");
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    // The slot was emptied by the move above, so erasing it destroys nothing.
    std::exchange(_parent, nullptr)->_children.erase(place);
    return self;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    Object& adopted = *_children.emplace_back(std::move(child));
    adopted._parent = this;
    if (!treeChanges.reshaped && WalksChildren()) {
        treeChanges.adopted.emplace_back(adopted);
        if (treeChanges.adopted.size() > kChangesNoted) NoteReshaped();
    }
    // Without this, a space numbered 9 under the old parent would pass as newer than a new
    // parent's numbered 5, and be kept. It precedes the hooks, which may ask for a position.
    adopted.InvalidateSpace();
    Lifecycle::Reparented(adopted);
    return adopted;
}

void Object::ForgetChangesToTrees() {
    treeChanges.adopted.clear();
    treeChanges.added.clear();
    treeChanges.reshaped = false;
}

void Object::NoteReshaped() {
    treeChanges.adopted.clear();
    treeChanges.added.clear();
    treeChanges.reshaped = true;
}

bool Object::IsWalked() const {
    return _parent != nullptr ? _parent->WalksChildren() : _isRoot;
}

bool Object::WalksChildren() const {
    for (const Object* object = this; object != nullptr; object = object->_parent) {
        for (const auto& component : object->_components) {
            // This also holds for the object asked, so a top of the interface can itself be walked
            // while its children are not.
            if (component->WalkedAs() == Component::Walked::InterfaceTop) return false;
        }
        if (object->_parent == nullptr) return object->_isRoot;
    }
    return false;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    for (const auto& child : _children) {
        if (!child->_doomed) children.emplace_back(*child);
    }
    return children;
}

Ref<Object> Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // Serves as a queue, which makes the search breadth first and the nearest match win. For
    // "Panel/Title", each "Panel" found is searched for "Title" at any depth; if that fails, the
    // search goes on.
    std::vector<const Object*> parents{this};
    for (size_t next = 0; next < parents.size(); ++next) {
        for (const auto& child : parents[next]->_children) {
            if (child->_doomed) continue;
            if (child->_name == path.substr(0, slash)) {
                if (slash == std::string_view::npos) return *child;
                if (const Ref<Object> below = child->Find(path.substr(slash + 1))) return below;
            }
            parents.push_back(child.get());
        }
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    if (_parent == nullptr) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!treeChanges.reshaped && IsWalked()) NoteReshaped();
    Object* parent = _parent;
    std::unique_ptr<Object> self = Detach();
    // Clamped after detaching, when the parent has one child fewer: of three children,
    // `MoveToFront` passes 3, which becomes 2, the end of the remaining two.
    parent->_children.insert(parent->_children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
    _parent = parent;
}

Component& Object::Add(std::unique_ptr<Component> component) {
    if (component->WalkedAs() != Component::Walked::Plain && !treeChanges.reshaped && IsWalked()) {
        if (component->WalkedAs() == Component::Walked::InterfaceTop) {
            NoteReshaped();
        } else {
            treeChanges.added.emplace_back(*this);
            if (treeChanges.added.size() > kChangesNoted) NoteReshaped();
        }
    }
    Component& added = *_components.emplace_back(std::move(component));
    // Set before `Refresh`, which reads the host to decide whether hooks run.
    added._host = this;
    Lifecycle::Refresh(added);
    return added;
}

void Object::Visit(Search search, const std::function<void(const Object&)>& visitor) const {
    visitor(*this);
    for (const auto& child : _children) {
        // An inactive child hides its whole subtree from an active search, but the object the
        // visit starts from is visited regardless.
        if (!child->_doomed && (child->_active || search == Search::All)) child->Visit(search, visitor);
    }
}

void Object::SetLocalPosition(Vec2 position) {
    if (std::exchange(_position, position) != position) InvalidateSpace();
}

void Object::SetLocalRotation(float degrees) {
    if (std::exchange(_rotation, degrees) == degrees) return;
    // `LocalSpace` reads the facing, not the angle, so the two must change together.
    _facing = Direction(degrees);
    InvalidateSpace();
}

void Object::SetLocalScale(Vec2 scale) {
    if (std::exchange(_scale, scale) != scale) InvalidateSpace();
}

void Object::SetOrigin(Vec2 origin) {
    if (std::exchange(_origin, origin) != origin) InvalidateSpace();
}

void Object::SetPosition(Vec2 position) {
    // With an unrotated, unscaled parent at (10, 0) and an origin of (2, 0), asking for (15, 0)
    // gives (5, 0) in the parent's space and stores (3, 0).
    SetLocalPosition((_parent != nullptr ? _parent->Space().Inverse().Point(position) : position) - _origin);
}

float Object::Rotation() const {
    return _rotation + (_parent != nullptr ? _parent->Rotation() : 0);
}

void Object::SetRotation(float degrees) {
    SetLocalRotation(degrees - (_parent != nullptr ? _parent->Rotation() : 0));
}

void Object::InvalidateSpace() {
    _spaceMade = 0;
    // Only what lies below an object is placed by its space, so the move of one with nothing below it, such as a health
    // bar or a rotor, leaves every other space known to be up to date; and a move leaves its parent's so, as it was.
    if (_children.empty()) {
        // The move count starts at 1, so 0 never matches it and the next `Space` call has to
        // check.
        _spaceCheckedAt = 0;
        return;
    }
    // Compared before the count rises: at 7, a parent checked at 7 is carried to 8, while this
    // object keeps its older mark and is checked again.
    const bool parentKnown = _parent != nullptr && _parent->_spaceCheckedAt == spaceMoves;
    ++spaceMoves;
    if (parentKnown) _parent->_spaceCheckedAt = spaceMoves;
}

void Object::UpdateSpace() const {
    if (_parent != nullptr) {
        const Affine& parentSpace = _parent->Space();
        // The call above may have renumbered the parent. If the parent's is now 12, a space
        // numbered 9 is composed again, while one numbered 14 stands; 0 always gives way.
        if (_spaceMade <= _parent->_spaceMade) {
            _space = parentSpace * LocalSpace();
            _spaceMade = ++spacesWorkedOut;
        }
    } else if (_spaceMade == 0) {
        _space = LocalSpace();
        _spaceMade = ++spacesWorkedOut;
    }
    _spaceCheckedAt = spaceMoves;
}

Affine Object::LocalSpace() const {
    return LocalSpaceOf(_origin, _position, _facing, _scale);
}

}  // namespace redoubt
