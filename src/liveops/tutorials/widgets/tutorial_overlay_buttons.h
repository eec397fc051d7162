#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class Button;

/// Unseen copies of chosen buttons, laid over the tutorial's input blocker so that those buttons can stay usable.
class TutorialOverlayButtons : public Component {
public:
    static inline Ref<TutorialOverlayButtons> Instance;

    /// The copy lasts while the button is active.
    void Subscribe(Button& button);
    void SetInteractable(bool interactable);

    void OnCreated() override;
};

}  // namespace redoubt
