/*
 * Places a sign at the edge of the view or on a point of the board, and fades it. `Show` takes it
 * from the pool and poses it, activation starts the fade whose end returns it, and `FrameUpdate`
 * poses it again so that it follows the camera.
 */
#include "level/waves/enemy_sign_controller.h"

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "level/hud/ui_pool_manager.h"

namespace redoubt {
namespace {

constexpr float kMargin = 20;
/// How far down the counters and buttons along the top of a match reach.
constexpr float kCounters = 70;
constexpr Vec2 kParked{-200};
constexpr float kSeconds = 3.6f;
constexpr float kFirstAlpha = 0.7f;
constexpr float kLastAlpha = 0.5f;

// With a size of 800, 0 becomes 20 and 800 becomes 780, but 10 stays 10.
float KeptInside(float coordinate, float size) {
    if (coordinate <= 0) return kMargin;
    return coordinate >= size ? size - kMargin : coordinate;
}

}  // namespace

SignPose PoseOfSign(Vec2 screenPoint, Vec2 screenSize, Vec2 signSize) {
    const float top = screenSize.y - kCounters;
    const Vec2 position{KeptInside(screenPoint.x, screenSize.x), KeptInside(screenPoint.y, top)};
    // The point was moved, so it lies outside. On an 800 by 600 screen (-50, 300) moves to (20,
    // 300), the direction back is 180 degrees, and the rotation is 0: pointing left.
    if (position != screenPoint) return {position, AngleOf(screenPoint - position) - 180};
    // At that size the room ends at 530, so a sign 40 high on a point at 515 would reach 535 and
    // is turned upwards.
    if (screenPoint.y + signSize.y / 2 > top) return {position, -90};
    return {position, screenPoint.x < signSize.x + kMargin ? 0.0f : -180.0f};
}

REGISTER_COMPONENT(EnemySignController);

void EnemySignController::Describe(Fields& fields) {
    FIELDS(img, skullRotation);
}

void EnemySignController::Show(Template<EnemySignController> source, Vec2 boardPosition) {
    if (!UiPoolManager::Instance) return;
    const Ref<EnemySignController> sign = UiPoolManager::Instance->Pop(source);
    sign->mainPos = boardPosition;
    // Posed before it is activated, so it does not appear where its last use left it.
    sign->calculatePos();
    sign->SetActive(true);
}

void EnemySignController::OnActivated() {
    // A pooled sign comes back at the alpha its last fade ended on.
    img->SetAlpha(kFirstAlpha);
    Tween::Fade(img, kLastAlpha, kSeconds).Then(Activation(), [this] { UiPoolManager::Instance->Push(Host()); });
}

void EnemySignController::calculatePos() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return Host().SetLocalPosition(kParked);
    const SignPose pose = PoseOfSign(camera->WorldToScreen(mainPos), Screen::Size(), Get<Box>()->GetSize());
    Host().SetLocalPosition(pose.position);
    Host().SetLocalRotation(pose.rotation);
    // Must follow the sign's own rotation, which would otherwise tilt the skull with it.
    if (skullRotation) skullRotation->SetRotation(0);
}

}  // namespace redoubt
