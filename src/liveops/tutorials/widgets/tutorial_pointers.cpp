/*
 * Resolves tutorial ids to objects and keeps the pointing widgets over them. Each Setup stores its
 * data, activates the widget and runs LateUpdate at once, so that it is in place before the next
 * frame's update; the camera alone is moved once and follows nothing. ScreenPointOf brings
 * interface boxes and board objects to one screen space. The hand also mirrors its glove after
 * each move and passes on one tap per Setup.
 */
#include "liveops/tutorials/widgets/tutorial_pointers.h"

#include <array>

#include <glm/common.hpp>

#include "base/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/guarded.h"
#include "engine/scene/time.h"
#include "engine/ui/anchor.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/shade.h"
#include "level/board/base_cell.h"
#include "level/camera/camera_controller.h"
#include "liveops/tutorials/tutorial_actions.h"
#include "liveops/tutorials/tutorial_object_id.h"

namespace redoubt {

REGISTER_COMPONENT(TutorialHandV2);
REGISTER_COMPONENT(TutorialArrow);
REGISTER_COMPONENT(TutorialFrame);
REGISTER_COMPONENT(TutorialHole);

namespace {

constexpr float kUnitsPerScale = 100;

}  // namespace

Vec2 ScreenPointOf(const Object& object, Vec2 offset) {
    if (const Box* box = Box::On(object)) return box->ScreenBounds().Centre() + offset;
    const Ref<Camera> camera = Camera::Main();
    // A cell counts from its Center, not its position. The offset here is in world units and is
    // added before projection, while a box's is added on the screen. Without a main camera the
    // result is zero.
    const Ref<BaseCell> cell = object.Get<BaseCell>();
    return camera ? camera->WorldToScreen((cell ? cell->Center() : object.Position()) + offset) : Vec2();
}

void TutorialFollower::Follow(const std::string& id, float angle, Vec2 screenOffset) {
    _target = TutorialObjectID::Find(id);
    if (!_target) Log::Warning("Tutorial with ID of {} not found in the scene.", id);
    _screenOffset = screenOffset;
    Host().SetLocalRotation(angle);
    SetActive(true);
    // Virtual, so for the hand this also chooses the glove's side, which depends on the rotation
    // set above.
    LateUpdate();
}

void TutorialFollower::LateUpdate() {
    SetPosition(ScreenPointOf(_target ? *_target : *Host().Parent()) + _screenOffset);
}

void TutorialHandV2::Describe(Fields& fields) {
    FIELDS(listenerRect, _glove, travel);
}

void TutorialHandV2::OnCreated() {
    listenerRect->Clicked.Connect(this, &TutorialHandV2::OnClick);
    const Rect rest = _glove->Area();
    const Vec2 at = _glove->Host().LocalPosition();
    // The resting area grown by the travel on every side: 0 to 80 across with a travel of 20
    // becomes -20 to 100. It is measured once, so the gesture's later poses don't shift it.
    _reach = {at + rest.min - travel, at + rest.max + travel};
}

void TutorialHandV2::LateUpdate() {
    // The position comes first, since the fit is judged where the hand now stands.
    TutorialFollower::LateUpdate();
    KeepGloveInView();
}

void TutorialHandV2::KeepGloveInView() {
    // The hand's space as it would be unmirrored: mirroring by a sign is its own inverse.
    const Vec2 mirrored = Host().LocalScale();
    const Affine plain = Interface::ToScreen(Host()) * Affine{{mirrored.x, 0}, {0, mirrored.y}};
    // Tried in order, and the first that fits wins: unmirrored, across, up and down, both. On a
    // screen 1080 wide, a glove reaching from 1000 to 1100 fails, but mirrored about 1000 it spans
    // 900 to 1000 and fits.
    constexpr std::array<Vec2, 4> kSides{Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)};
    for (const Vec2 sides : kSides) {
        const Rect glove = BoundsIn(plain * Affine{{sides.x, 0}, {0, sides.y}}, _reach);
        if (Screen::Bounds().Intersection(glove) == glove) return Host().SetLocalScale(sides);
    }
    Host().SetLocalScale(1);  // Too big for the screen either way.
}

void TutorialHandV2::Setup(const TutorialHandData& data) {
    _click = data.ClickData;
    // The hand is reused from step to step, so each Setup allows one more tap.
    clicked = false;
    Box::Of(listenerRect->Host()).SetSize(data.Scale * kUnitsPerScale);
    Follow(data.ObjectID, data.Angle);
}

void TutorialHandV2::OnClick() {
    // The flag is set before the action runs, so a tap that comes during it is ignored too.
    // Listeners hear of the tap after the action.
    if (std::exchange(clicked, true)) return;
    Guarded(*this, [this] { TutorialClickActionListener::Act(_click); });
    onClick.Emit();
}

void TutorialFrame::Setup(const TutorialFrameData& data) {
    Box::Of(Host()).SetSize(data.Scale * kUnitsPerScale);
    Follow(data.ObjectID);
}

void TutorialHole::Describe(Fields& fields) {
    FIELDS(_hole, animationStartMultiplier, animationSpeed);
}

void TutorialHole::Setup(const TutorialHoleData& data) {
    _target = TutorialObjectID::Find(data.ObjectID);
    positionOffset = data.zeroPosition;
    // Sizes are full widths, hence the doubled radius: 0.1 gives 0.2, and with a multiplier of 1.5
    // the hole starts at 0.3.
    _size = data.isCircle ? Vec2(2 * data._radius) : data.scale;
    _currentSize = _size * animationStartMultiplier;
    _hole->SetRound(data.isCircle);
    SetActive(true);
    LateUpdate();
}

void TutorialHole::LateUpdate() {
    // Each axis shrinks by the same amount and stops at its own target, however long the frame.
    // Real time is used, so a change of the game's time scale doesn't slow it.
    _currentSize = glm::max(_size, _currentSize - animationSpeed * Time::RealDelta());
    const Vec2 centre = ScreenPointOf(_target ? *_target : Host(), positionOffset);
    // Both axes are shares of the height, which keeps a circle round: 0.2 of a height of 1000 is a
    // half of 100 each way.
    const Vec2 half = _currentSize * Box::Of(Host()).Height() / 2.f;
    _hole->Surround({centre - half, centre + half});
}

void TutorialCamera::Setup(const TutorialCameraData& data) {
    const Ref<Object> target = TutorialObjectID::Find(data.ObjectID);
    if (target && CameraController::Instance) CameraController::Instance->MoveTo(ScreenPointOf(*target), 1);
}

}  // namespace redoubt
