#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/assets/asset.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/looks.h"

namespace redoubt {

class Lettering;
struct ExtraPowerInfoSO;

/// A little money or an extra power that shows for two seconds, flies to its corner of the screen and is granted there.
/// Choose its content before it is activated.
class Droppable : public Component {
public:
    bool isMoney = false;
    int count = 1;

    void RandomPowerup();
    /// A name that it can't carry changes nothing.
    void PowerupByName(const std::string& name);
    void GoToBag();

    void Describe(Fields& fields) override;
    void OnActivated() override;
    /// A pickup that is taken off early, as when the level is left, still grants what it carries.
    void OnDeactivated() override;
    void FrameUpdate() override;

protected:
    /// From screen units to the space that it lives in, where it stands there and how it moves there.
    virtual Vec2 FromScreen(Vec2 point) const = 0;
    virtual Vec2 Here() const { return Position(); }
    virtual void MoveTo(Vec2 point) { SetPosition(point); }
    virtual void Leave() = 0;

    Asset<ExtraPowerInfoSO> selected;

private:
    Vec2 Corner(Vec2 shareOfScreen) const;
    void Fly();
    void Grant();

    std::vector<Asset<ExtraPowerInfoSO>> powerups;
    Ref<Pictured> fill;
    Ref<Lettering> countText;
    Picture moneyFill;
    /// Its scale, over the squared distance left as a share of `initDistance`.
    Curve curve;
    float timer = 0;
    bool gotoBag = false;
    float initDistance = 1;
    bool _granted = true;
};

/// On the board, from the scene's `PoolManager`.
class DroppablePowerup : public Droppable {
    Vec2 FromScreen(Vec2 point) const override;
    void Leave() override;
};

/// Above the board, from the `UiPoolManager`.
class DroppablePowerupUi : public Droppable {
public:
    /// Shows level money, or with a name that extra power, at a point of the screen. A power that no pickup carries
    /// is granted at once.
    static void Drop(Vec2 at, const std::string& extraPower, int count);

private:
    Vec2 FromScreen(Vec2 point) const override { return point; }
    Vec2 Here() const override { return Host().LocalPosition(); }
    void MoveTo(Vec2 point) override { Host().SetLocalPosition(point); }
    void Leave() override;
};

}  // namespace redoubt
