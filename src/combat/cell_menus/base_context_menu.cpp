#include "combat/cell_menus/base_context_menu.h"

#include <algorithm>

#include "app/screens/ui_canvas_manager.h"
#include "combat/cell_menus/cell_pointer_square.h"
#include "combat/cell_menus/collider_context_menu.h"
#include "engine/audio/audio_manager.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/group.h"
#include "level/camera/camera_controller.h"

namespace redoubt {

namespace {

constexpr float kScaleOnTablets = 0.9f;
constexpr float kScaleOnPhones = 1.3f;

/// The two figures size the menu for an interface that keeps its size against the window's height, over a board that
/// a squarish window shrinks to fit its width, so that the menu keeps about its size beside a cell. Here the
/// interface's units shrink with the width below 16:9, and the board opens on the level's opening view: one wider than
/// any window keeps its height, but one drawn narrower in the editor shows larger cells in a wide window. Each of these
/// would change the menu's size beside its cell from what it is at 16:9, so both are made up for.
float FullScale() {
    const float narrowing = std::max(1.f, Screen::kReferenceAspect / Screen::Aspect());
    const Ref<CameraController> camera = CameraController::Instance;
    const float cells = camera ? camera->OpeningCellsAgainstWide() : 1;
    if (UICanvasManager::IsTablet()) return kScaleOnTablets * narrowing * narrowing * cells;
    return kScaleOnPhones * narrowing * cells;
}

Tween Eased(const Tween& tween) {
    return tween.With(Ease::InOutQuad).InRealTime();
}

}  // namespace

void BaseContextMenu::Describe(Fields& fields) {
    FIELDS(_radius, Graphic, myBackground, myCanvasGroup);
}

Vec2 BaseContextMenu::LimitCellPosOnScreen(Vec2 pos) const {
    // The room that it keeps from the edges was measured for a menu of the wide window's size.
    const float radius = _radius * std::max(1.f, FullScale() / kScaleOnPhones);
    return glm::clamp(pos, Vec2(radius), Screen::Size() - radius);
}

void BaseContextMenu::ShowAt(Vec2 centre, float fromShare) {
    ColliderContextMenu::Instance->Active(this);
    CellPointerSquare::Instance->Show(centre);
    _isOpen = true;
    _centre = centre;

    // It may still be on its way out.
    Tween::CancelAll(myBackground);
    Graphic->SetActive(false);
    StandBesideCell();
    Graphic->SetActive(true);

    const float fullScale = FullScale();
    myBackground->SetLocalScale(fromShare * fullScale);
    myCanvasGroup->SetAlpha(0);
    myCanvasGroup->SetBlocking(true);
    Eased(Tween::Scale(myBackground, fullScale, kMenuSeconds));
    Eased(Tween::Fade(myBackground, 1, kMenuSeconds));
}

void BaseContextMenu::LateUpdate() {
    StandBesideCell();
}

void BaseContextMenu::StandBesideCell() {
    // While the scene changes there may be no board to follow.
    const Ref<Camera> camera = Camera::Main();
    if (_isOpen && camera) Graphic->SetLocalPosition(LimitCellPosOnScreen(camera->WorldToScreen(_centre)));
}

void BaseContextMenu::Close() {
    if (!std::exchange(_isOpen, false)) return;
    CellPointerSquare::Instance->Hide();
    myCanvasGroup->SetBlocking(false);
    Tween::CancelAll(myBackground);
    Eased(Tween::Fade(myBackground, 0, kMenuSeconds));
    Eased(Tween::Scale(myBackground, 0, kMenuSeconds)).Then(this, [this] { Graphic->SetActive(false); });
}

void BaseContextMenu::Finish() {
    if (ColliderContextMenu::Instance->Menu.Get() == this) ColliderContextMenu::Instance->Deactive();
    Close();
}

void Refusal::Play(Object& button) {
    AudioManager::Play("NooMoney");
    if (!_shake.IsRunning()) _shake = Tween::Scale(button, button.LocalScale() * 1.1f, 0.05f).PingPong(1).InRealTime();
}

}  // namespace redoubt
