#include "combat/turrets/shot_presentation.h"

#include "combat/turrets/fire_point.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_manager.h"
#include "engine/render/particles.h"
#include "level/clock/tickmanager.h"

namespace redoubt {
namespace {

struct RecoilSeconds {
    float back;
    float forth;
};

RecoilSeconds RecoilTiming(float depth, int playbackSpeed) {
    if (playbackSpeed == 2) return {depth / 2, depth / 2};
    if (playbackSpeed < 2 && depth > 0.2f) return {0.25f, 0.5f};
    return {depth, depth * 1.5f};
}

void Rest(Ref<Object> barrel, float height) {
    if (!barrel) return;
    Tween::CancelAll(barrel);
    barrel->SetLocalPosition({barrel->LocalPosition().x, height});
    barrel->SetLocalScale(1);
}

}  // namespace

REGISTER_COMPONENT(ShotPresentation);

void ShotPresentation::SetBarrels(const Barrels& barrels) {
    Settle();
    _barrels = barrels;
    headerYPos = barrels.myHeader->LocalPosition().y;
    supportYPos = barrels.mySupportHeaderAvailable ? barrels.mySupportHeaderAvailable->LocalPosition().y : 0;
}

void ShotPresentation::NoteShot() {
    _hasFired = true;
    _firedBarrel = _barrels.myHeader;
    if (!_barrels.mySupportHeaderAvailable) return;
    if (!_barrels.myMgUpgrade3FirePointHandler) {
        _firedBarrel = nullptr;
    } else if (_barrels.myMgUpgrade3FirePointHandler->IsLeftNext()) {
        _firedBarrel = _barrels.mySupportHeaderAvailable;
    }
}

void ShotPresentation::Describe(Fields& fields) {
    FIELDS(soundEffectStringKey, imRocket, _firePoint, Particle);
}

void ShotPresentation::FrameUpdate() {
    if (!std::exchange(_hasFired, false)) return;
    AudioManager::Play(soundEffectStringKey);
    if (imRocket && _barrels.myHeader && !_reload.IsRunning()) _reload = ReloadRocket();
    if (_recoil.IsRunning()) return;
    Particle->Play();
    if (_firedBarrel) _recoil = Recoil(_firedBarrel);
}

Task ShotPresentation::Recoil(Ref<Object> barrel) {
    const bool isFirst = barrel == _barrels.myHeader;
    const float rest = isFirst ? headerYPos : supportYPos;
    const RecoilSeconds seconds = RecoilTiming(_barrels.valueOfHeaderMovement, Tickmanager::PlaybackSpeed());
    co_await Tween::MoveLocalY(barrel, rest - _barrels.valueOfHeaderMovement, seconds.back).With(Ease::InOutQuad);
    const Tween forth = Tween::MoveLocalY(barrel, rest, seconds.forth).With(Ease::OutBounce);
    // The first barrel may fire while the second is still on its way.
    if (isFirst) co_await forth;
}

Task ShotPresentation::ReloadRocket() {
    Rest(_barrels.myHeader, headerYPos);
    _barrels.myHeader->SetLocalScale(0);
    co_await Seconds(1);
    Tween::Scale(_barrels.myHeader, 1, 0.3f).With(Ease::OutBounce);
}

void ShotPresentation::Settle() {
    _recoil.Cancel();
    _reload.Cancel();
    _hasFired = false;
    Rest(_barrels.myHeader, headerYPos);
    Rest(_barrels.mySupportHeaderAvailable, supportYPos);
}

}  // namespace redoubt
