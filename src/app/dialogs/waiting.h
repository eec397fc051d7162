#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Label;

/// Covers the game while something slow is awaited. It is no screen: make one from "app/waiting" for each wait, at the
/// top of the scene or under the screen that waits.
class Waiting : public Component {
public:
    /// The cancel button runs `onCanceled` and takes the overlay away; without an action it does nothing.
    void Show(const std::string& title, bool isCancelable, std::function<void()> onCanceled);
    /// The wait is over.
    void Finish() { Host().Destroy(); }

    void Describe(Fields& fields) override;

private:
    Ref<Label> _title;
    Ref<Button> _cancelBtn;
};

/// Turns its object in steps, also while game time stands still.
class WaitingIcon : public Component {
public:
    void FrameUpdate() override;

private:
    double _nextTurn = 0;
};

}  // namespace redoubt
