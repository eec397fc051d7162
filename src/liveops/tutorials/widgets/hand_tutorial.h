#pragma once

#include <functional>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

// The plain pointers of the scripted tutorials, which move where their script says and keep no target.
namespace redoubt {

/// A pointing hand, shown at a point of the screen.
class HandTutorial : public Component {
public:
    void Active(Vec2 position);
    void Deactive() { SetActive(false); }
};

/// Hands the clicks of its button, or the taps on its collider, to whatever the script asks.
class TutorialButtonListener : public Component, public PointerHandler {
public:
    void Init(std::function<void()> action) { _action = std::move(action); }

    void OnStart() override;
    /// A collider's tap; a button's comes as its click.
    void OnTap(const PointerEvent&) override;

private:
    void Invoke() const;

    std::function<void()> _action;
    bool _listens = false;
};

}  // namespace redoubt
