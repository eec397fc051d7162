#pragma once

#include "engine/scene/component.h"
#include "liveops/tutorials/tutorial_event.h"

namespace redoubt {

/// Guides new players through the game.
class TutorialManagerV2 : public Component {
public:
    /// Reports a moment of play.
    static void Notify(TutorialEvent /*event*/) {}
    /// While it shows a dialog or blocks the input.
    static bool IsActive() { return false; }
    static bool IsShowingDialog() { return false; }
    /// Empty while none runs.
    static std::string ActiveTutorialGroup() { return {}; }
    /// Ends the running group and marks it seen.
    static void OnClick_SkipAll() {}
};

}  // namespace redoubt
