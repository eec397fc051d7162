/*
 * Takes a screen through its opening and closing. PlaceIn resets and activates it, BeginShow plays
 * the opening clip, BeginClose plays the closing one, and FinishClose puts the screen away once
 * that has ended. `_transition` holds the wait for the running clip, and `_isClosing` keeps the
 * two directions from overlapping.
 */
#include "app/screens/ui_screen.h"

#include "app/screens/animation_keys.h"
#include "app/screens/ui_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/guarded.h"
#include "engine/ui/box.h"
#include "engine/ui/group.h"

namespace redoubt {

REGISTER_COMPONENT(UIScreen);

void UIScreen::Close() {
    UIManager::ClosePanel(_screenId);
}

Signal<const std::string&, Owner>& UIScreen::OnMatchHeld() {
    // Allocated once and not destroyed, so listeners that go away during program exit still find
    // it.
    static auto& held = *new Signal<const std::string&, Owner>;
    return held;
}

void UIScreen::PauseMatch(const std::string& factor) {
    OnMatchHeld().Emit(factor, Activation());
}

void UIScreen::PlaceIn(Ref<Object> layer) {
    // A screen may be reopened while it is closing. Without this the pending FinishClose would
    // deactivate it again just after it opened. An opening that is cancelled here or in BeginClose
    // does not reach its callback.
    _transition.Cancel();
    SetClosing(false);
    Host().SetParent(layer);
    Host().SetLocalPosition({0, 0});
    Host().SetLocalRotation(0);
    Host().SetLocalScale(1);
    Box::Of(Host()).SetAnchor(Anchor::Fill());
    Box::Of(Host()).SetMargins({});
    SetActive(true);
    Guarded(*this, [this] { Initialize(); });
}

void UIScreen::BeginShow(Callback onShowFinished) {
    if (_isClosing) return;  // It closed itself as soon as it was activated.
    Host().MoveToFront();
    _transition = After(this, Animate(AnimationKeys::Open), [this, onShowFinished = std::move(onShowFinished)] {
        _isShow = true;
        OnShowFinished();
        if (onShowFinished) onShowFinished(_screenId);
    });
}

void UIScreen::BeginClose() {
    // A second call while closing must not restart the clip, and a screen that is neither active
    // nor shown has nothing to close.
    if (_isClosing || (!Host().IsActive() && !_isShow)) return;
    _transition.Cancel();
    SetClosing(true);
    _transition = After(this, Animate(AnimationKeys::Close), [this] { FinishClose(); });
    Guarded(*this, [this] { OnCloseStarted(); });
}

void UIScreen::FinishClose() {
    _isShow = false;
    SetClosing(false);
    Host().MoveToBack();
    SetActive(false);
    OnCloseFinished();
}

void UIScreen::SetClosing(bool closing) {
    // Only a change goes further, so a screen without a Group is given one at its first animated
    // closing, not when it opens.
    if (std::exchange(_isClosing, closing) == closing) return;
    const Ref<Group> group = Get<Group>() ? Get<Group>() : Host().Add<Group>();
    group->SetInteractable(!closing);
}

float UIScreen::Animate(const char* trigger) {
    const Ref<Animator> animator = Get<Animator>();
    // A screen without an animator or without that clip answers 0, so the transition ends without
    // a clip to wait for.
    if (!animator || !animator->HasClip(trigger)) return 0;
    animator->Trigger(trigger);
    return animator->ClipLength(trigger);
}

}  // namespace redoubt
