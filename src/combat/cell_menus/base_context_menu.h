#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace redoubt {

class Group;

/// How long the menus and the range rings take to come and go.
constexpr float kMenuSeconds = 0.2f;

/// A small menu beside a cell of the board. One is open at a time, and it acts at once, even while the match is paused.
class BaseContextMenu : public Component {
public:
    /// Harmless when it is closed. An override calls this too.
    virtual void Close();

    /// The nearest point of the screen that leaves the whole menu in sight.
    Vec2 LimitCellPosOnScreen(Vec2 pos) const;

    bool IsOpen() const { return _isOpen; }
    /// Closes it after an action of its own.
    void Finish();

    void Describe(Fields& fields) override;
    void OnStart() override { Init(); }
    /// Keeps the menu beside its cell when the camera or the window's shape changes under it.
    void LateUpdate() override;

protected:
    /// Once, when the level is known.
    virtual void Init() {}

    /// Grows the menu over a cell's centre, marks the cell and catches every press beside the menu.
    /// `fromShare` is the share of its size that it starts with.
    void ShowAt(Vec2 centre, float fromShare);

private:
    /// Places the menu over its cell as the camera shows that now, kept whole on the screen.
    void StandBesideCell();

    /// Half the menu's extent, in screen units.
    float _radius = 160;
    /// The board position that the menu stands over while it is open.
    Vec2 _centre{};
    /// Inactive while it is closed, so that its buttons look at the match afresh each time they are shown.
    Ref<Object> Graphic;
    Ref<Object> myBackground;
    Ref<Group> myCanvasGroup;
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
