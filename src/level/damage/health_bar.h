#pragma once

#include <memory>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/picture.h"

namespace redoubt {

/// The colour for a fraction of health: a blend between evenly spread steps, the first of them for none.
Color HealthColor(const std::vector<Color>& steps, float fraction);

/// The bar above a damaged object: a plate, the fill and a gloss on the fill, painted by the bar itself. It is
/// inactive, and costs nothing, until the first `UpdateBar`.
class HealthBar : public Drawable {
public:
    void Init(Ref<Object> target, float maxHealth);
    void UpdateBar(float health);
    /// Stops the bar where it is.
    void MakeKill() {
        _goal = _shown;
        SetAsideIfIdle();
    }
    /// Upright above its target.
    void FixPos();

    /// Keeps it out of sight whatever the health, as in a tunnel.
    void Hide();
    void Show();

    void Describe(Fields& fields) override;
    void OnCreated() override { MeasurePictures(); }
    void OnParentChanged() override {
        _followed = nullptr;
        SetAsideIfIdle();
    }
    void LateUpdate() override;
    void Draw(Painter& painter, const View& view) const override;

private:
    /// The plate behind, the fill, whose pivot is its left end, and the gloss on the fill, with where each lies about
    /// its pivot, in cells, as a sprite lays it: the same for every bar of a template, so kept once for them all.
    struct Art {
        Picture back;
        Picture fill;
        Picture gloss;
        Rect backArea;
        Rect fillArea;
        Rect glossArea;
    };

    void ShowFraction(float fraction);
    /// A bar that neither slides nor follows its target by moving has nothing to do in a late update: most of them.
    void SetAsideIfIdle();
    void MeasurePictures();
    /// Where a bar that follows its parent is painted: upright at `Offset` above it, worked out from the parent's
    /// space as `FixPos` would place it there.
    Affine SpaceAboveParent() const;

    // What each frame reads comes first, the late update's and then the painting's, so that it lies in few lines of
    // memory: a crowded board has a bar for every enemy.
    /// The target of a dynamic bar when it is the bar's parent, which then holds the bar and outlives it: such a bar
    /// is not moved in every frame, but painted where the move would have put it.
    const Object* _followed = nullptr;
    /// Follows a target that moves, at `Offset`. Otherwise it stays where its template puts it.
    bool IsDynamic = false;
    bool _isHidden = false;
    // The slide of the fill; a tween for every hit would be too dear.
    float _shown = 1;
    float _goal = 1;
    float _from = 1;
    float _slideSeconds = 0;
    Vec2 Offset{0, 0.5f};
    /// Where the fill's left end lies, in cells.
    Vec2 _fillStart{};
    /// Of the plate, the fill and the gloss, at what is shown.
    Color _backColor;
    Color _fillColor;
    Color _glossColor;
    std::shared_ptr<const Art> _art;

    Ref<Object> _target;
    Picture _back;
    Picture _fill;
    Picture _gloss;
    std::vector<Color> colors;
    std::vector<Color> colors2;
    std::vector<Color> colorforBack;
    float _maxHealth = 1;
};

}  // namespace redoubt
