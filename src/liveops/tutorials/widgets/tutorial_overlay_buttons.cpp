/*
 * A subscriber beside a button asks the shared overlay for a pooled copy whenever it is activated.
 * The copy follows the button's bounds, presses it when tapped, and returns itself to the pool
 * when the button stops running. One group on the overlay switches all copies on or off together.
 */
#include "liveops/tutorials/widgets/tutorial_overlay_buttons.h"

#include "app/pools/pool_ids.h"
#include "app/pools/pool_object_manager.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"

namespace redoubt {

/// Lies over its button and passes taps on to it.
class TutorialOverlayButton : public Component {
public:
    Ref<Button> Target;

    void OnCreated() override {
        // Target is read at the press, not here, so this one connection serves whichever button a
        // reused copy is given.
        Get<Button>()->Clicked.Connect(this, [this] { Target->Press(); });
    }

    void LateUpdate() override {
        if (!Target || !Target->IsRunning()) return PoolObjectManager::BackToPool(Host());
        const Rect bounds = Box::Of(Target->Host()).ScreenBounds();
        Box::Of(Host()).SetSize(bounds.Size());
        SetPosition(bounds.Centre());
    }
};

/// Keeps the button beside it usable in the sequences that allow that.
class TutorialOverlayButtonSubscriber : public Component {
    void OnActivated() override {
        // The overlay may not exist yet; the button then gets no copy until it is next activated.
        if (TutorialOverlayButtons::Instance) TutorialOverlayButtons::Instance->Subscribe(*Get<Button>());
    }
};

REGISTER_COMPONENT(TutorialOverlayButton);
REGISTER_COMPONENT(TutorialOverlayButtonSubscriber);
REGISTER_COMPONENT(TutorialOverlayButtons);

void TutorialOverlayButtons::OnCreated() {
    Instance = this;
    SetInteractable(false);
}

void TutorialOverlayButtons::Subscribe(Button& button) {
    // A button activated again while its copy is still in place keeps that copy rather than
    // gaining a second.
    for (const auto& copy : Host().GetAllInChildren<TutorialOverlayButton>()) {
        if (copy->Target == Ref<Button>(button)) return;
    }
    PoolObjectManager::GetObject<TutorialOverlayButton>(PoolIds::TUTORIAL_OVERLAY_BUTTON, Host())->Target = button;
}

void TutorialOverlayButtons::SetInteractable(bool interactable) {
    Get<Group>()->SetInteractable(interactable);
    Get<Group>()->SetBlocking(interactable);
}

}  // namespace redoubt
