/*
 * Shows a pickup, flies it to a corner of the screen and pays out its content once. FrameUpdate
 * counts the waiting time, then GoToBag switches it to Fly, which ends in Grant and Leave. The
 * _granted flag ties this path to OnDeactivated, so whichever comes first pays. Subclasses supply
 * the coordinates and the pool to return to.
 */
#include "combat/rewards/droppable_powerup.h"

#include <algorithm>
#include <string>

#include "app/pools/pool_manager.h"
#include "app/utilities/utilities.h"
#include "base/format.h"
#include "base/numbers.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "combat/extra_powers/extra_power_manager.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/text/lettering.h"
#include "level/hud/ui_pool_manager.h"
#include "level/match/level_manager.h"

namespace redoubt {

namespace {

constexpr float kShownSeconds = 2;
// A squared distance: the pickup has arrived when it is less than about 3.16 units away.
constexpr float kArrivedSquared = 10;
constexpr float kSharePerFrame = 0.07f;
// As shares of the screen.
constexpr Vec2 kWalletCorner{0.11f, 0.93f};
constexpr Vec2 kBagCorner{0.95f, 0.12f};
// The flight's scale is measured against the distance to this point, whether the pickup goes to
// the wallet or the bag.
constexpr Vec2 kYardstickCorner{0.85f, 0.15f};

}  // namespace

REGISTER_COMPONENT(DroppablePowerup);
REGISTER_COMPONENT(DroppablePowerupUi);

void Droppable::Describe(Fields& fields) {
    FIELDS(isMoney, count, powerups, fill, countText, moneyFill, curve);
}

void Droppable::RandomPowerup() {
    if (!isMoney) selected = powerups.at(Random::Game().Range(0, SizeOf(powerups)));
}

void Droppable::PowerupByName(const std::string& name) {
    const auto found = std::ranges::find(powerups, name, [](const auto& power) { return power->Name(); });
    if (found != powerups.end()) selected = *found;
}

void Droppable::OnActivated() {
    // Content that was chosen beforehand is kept. Money leaves the selection empty, which is why
    // the picture below tests isMoney first.
    if (!selected) RandomPowerup();
    fill->SetPicture(isMoney ? moneyFill : selected->SmallSpriteBgfull);
    countText->SetText(Format("+{0}", count));
    Host().SetLocalScale(1);
    timer = 0;
    gotoBag = false;
    _granted = false;
}

void Droppable::OnDeactivated() {
    // After a finished flight the flag is already set, so returning to the pool doesn't pay twice.
    if (!_granted) Grant();
}

void Droppable::Grant() {
    _granted = true;
    if (!isMoney) return ExtraPowerManager::AddExtraPower(selected->Name(), count);
    // Money needs a running level to go to, while an extra power is added without one.
    if (LevelManager::Instance) LevelManager::Instance->UpdateMoney(count);
}

void Droppable::FrameUpdate() {
    if (gotoBag) return Fly();
    timer += Time::Delta();
    if (timer >= kShownSeconds) GoToBag();
}

Vec2 Droppable::Corner(Vec2 shareOfScreen) const {
    return FromScreen(shareOfScreen * Screen::Size());
}

void Droppable::GoToBag() {
    gotoBag = true;
    // The minimum keeps Fly from dividing by zero when the pickup starts on the yardstick point.
    initDistance = std::max(Utilities::LengthSquared(Corner(kYardstickCorner) - Here()), kArrivedSquared);
}

void Droppable::Fly() {
    const Vec2 way = Corner(isMoney ? kWalletCorner : kBagCorner) - Here();
    const float squared = Utilities::LengthSquared(way);
    Host().SetLocalScale(curve.Evaluate(squared / initDistance));
    // Each frame covers 7% of the way left, so the pickup slows as it nears the corner. From 100
    // units away it takes 48 such moves to come within the arrival distance.
    if (squared >= kArrivedSquared) return MoveTo(Here() + way * kSharePerFrame);
    Grant();
    Leave();
}

Vec2 DroppablePowerup::FromScreen(Vec2 point) const {
    return Camera::Main()->ScreenToWorld(point);
}

void DroppablePowerup::Leave() {
    PoolManager::Push(Host());
}

void DroppablePowerupUi::Drop(Vec2 at, const std::string& extraPower, int count) {
    if (!UiPoolManager::Instance) {
        if (!extraPower.empty()) ExtraPowerManager::AddExtraPower(extraPower, count);
        return;
    }
    const Ref<DroppablePowerupUi> pickup =
        UiPoolManager::Instance->Pop(Template<DroppablePowerupUi>::Load("pickups/interface"));
    pickup->isMoney = extraPower.empty();
    pickup->count = count;
    // A pooled pickup may still hold its last content. Without this reset an unknown name would
    // leave that in place, and the check below would miss it.
    pickup->selected = nullptr;
    if (!pickup->isMoney) {
        pickup->PowerupByName(extraPower);
        if (!pickup->selected) {
            // This pickup was not activated for the drop, so its _granted flag is still true and
            // handing it back pays nothing. The power is therefore added directly.
            UiPoolManager::Instance->Push(pickup->Host());
            return ExtraPowerManager::AddExtraPower(extraPower, count);
        }
    }
    pickup->MoveTo(at);
    // Activation comes last because OnActivated reads the content and the count to set up the
    // picture and the text.
    pickup->SetActive(true);
}

void DroppablePowerupUi::Leave() {
    UiPoolManager::Instance->Push(Host());
}

}  // namespace redoubt
