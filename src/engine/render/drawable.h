#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"
#include "engine/scene/looks.h"

namespace redoubt {

class Painter;

/// How the space of objects is being looked at.
struct View {
    /// The camera's mapping for the board; the interface needs none.
    Affine toScreen;
    /// The opacity of the groups around.
    float alpha = 1;

    Color Fade(const Color& color) const { return color.WithAlpha(color.a * alpha); }
};

/// Something that is painted on the board: by layer, within a layer by order, and else in the order of the tree.
/// Inside a `SortingGroup` only the order counts.
class Drawable : public Component {
public:
    Drawable();
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;
    ~Drawable() override;

    void Describe(Fields& fields) override;

    /// Called only when a frame is really shown, so it must not change the game.
    virtual void Draw(Painter& painter, const View& view) const = 0;

    SortingLayer Layer() const { return _layer; }
    void SetLayer(SortingLayer layer);
    void SetLayer(std::string_view name) { SetLayer(SortingLayer(name)); }
    int Order() const { return _order; }
    void SetOrder(int order);

    /// True if this paints everything else on and below its object, which the board then leaves alone.
    virtual bool PaintsTree() const { return false; }

private:
    friend class BoardPlaces;
    friend class SortingGroup;
    struct Listing;

    void OnRunningChanged() override;
    void OnEnabledChanged() override;

    SortingLayer _layer;
    int _order = 0;

    // What the board's drawing knows of where this stands, kept while the trees keep their shape.

    /// In the running list, or -1.
    int _placeInRunning = -1;
    /// The list of what paints it, the board's own or a group's, and its place there; null while it is in none.
    Listing* _listedIn = nullptr;
    int _placeInListing = -1;
    /// For one that paints its tree: what it paints while the trees keep their shape.
    std::unique_ptr<Listing> _listing;
    /// Numbered through both trees, depth first, its object's components before its children, with room between.
    std::uint64_t _placeInTree = 0;
    /// The walk of the whole trees whose numbering it has; none below an object of the interface, which paints it
    /// itself.
    std::uint64_t _placedAt = UINT64_MAX;
    bool _paintsTree = false;
    /// A `SortingGroup`, which keeps the few that it paints in itself.
    bool _paintsInPlace = false;
    /// Of those that paint their tree: the first on its own object, else on the nearest object above that has one.
    const Drawable* _firstAround = nullptr;
    /// For one that paints its tree: the next on its object, and the first on the nearest object above that has one.
    const Drawable* _nextOnObject = nullptr;
    const Drawable* _firstAbove = nullptr;
    /// For one that paints its tree, while one of the groups that paint their trees is switched off on an object that
    /// runs, and the whole board is gathered in each frame: what it painted in the frame last gathered.
    mutable std::uint64_t _gatheredAt = 0;
    mutable std::uint32_t _firstPainted = 0;
    mutable std::uint32_t _endPainted = 0;
};

/// Sorts everything on and below its object as one thing, so that the parts of two tanks never mingle.
class SortingGroup final : public Drawable, public Fadable {
public:
    SortingGroup() { _paintsInPlace = true; }

    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const View& view) const override;
    bool PaintsTree() const override { return true; }

    float GetAlpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = alpha; }

private:
    friend class BoardPlaces;

    /// A group on a crowded board paints two or three drawables, and seldom more than six: room for seven fills the
    /// group's last line of memory.
    static constexpr std::size_t kPaintedInPlace = 7;
    static constexpr std::uint8_t kTooManyInPlace = UINT8_MAX;

    float _alpha = 1;
    // What the board keeps here of what it paints, back to front, so that painting the group reads them from the
    // lines just after its own, one step from the board's list, where they lay two steps further on: in the group's
    // list and then in that list's entries. Made again from that list before a frame is painted after it changed.
    std::uint8_t _paintedCount = 0;  // Or `kTooManyInPlace`.
    std::array<const Drawable*, kPaintedInPlace> _painted{};
};

/// The top of a tree that belongs to the interface, and that no camera sees.
class InterfaceRoot : public Component {
public:
    InterfaceRoot() { SetWalkedAs(Walked::InterfaceTop); }
};

/// Paints the drawables of all live objects.
void PaintBoard(Painter& painter, const View& view);

/// One of the lists that the board paints from, back to front: its own, with no group, or a group's.
struct PaintedList {
    const Drawable* group;
    std::vector<const Drawable*> drawables;

    bool operator==(const PaintedList&) const = default;
};
/// For tests: the lists as a frame would paint them, each group's after the board's, by the groups' addresses; with
/// `walkWhole`, as they stand after the whole trees have been walked again, as when they change shape.
std::vector<PaintedList> PaintedListsForTesting(bool walkWhole);
/// For tests: how many times the whole trees have been walked.
std::uint64_t BoardWalksForTesting();

}  // namespace redoubt
