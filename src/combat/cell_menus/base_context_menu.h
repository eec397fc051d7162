#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace redoubt {

/// A small menu beside a cell of the board. One is open at a time, and it acts at once, even while the match is paused.
class BaseContextMenu : public Component {
public:
    /// Harmless when it is closed. An override calls this too.
    virtual void Close();

    /// The nearest point of the screen that leaves the whole menu in sight.
    Vec2 LimitCellPosOnScreen(Vec2 pos) const;

    void Describe(Fields& fields) override;
    void OnStart() override { Init(); }

protected:
    /// Once, when the level is known.
    virtual void Init() {}

    /// Grows the menu over a cell's centre, marks the cell and catches every press beside the menu.
    void ShowAt(Vec2 centre, float fromScale, float fullScale = 1);
    /// Closes it after an action of its own.
    void Finish();

    /// Whether an action has to be confirmed by a second tap.
    static bool AsksTwice();

private:
    /// Half the menu's extent, in screen units.
    Vec2 _radius{160, 160};
    Ref<Object> _graphic;
    Ref<Object> _background;
    /// How far from the cell's edge the menu's middle stays, so that it hides neither the cell nor the turret.
    float _lift = 0;
    bool _isOpen = false;
};

/// A button's answer to a tap that the player can't pay for.
class Refusal {
public:
    void Play(Object& button);

private:
    Tween _shake;
};

}  // namespace redoubt
