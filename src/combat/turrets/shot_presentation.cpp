/*
 * Shows the shots that NoteShot has recorded, in the next FrameUpdate: it plays the sound, starts
 * a rocket's reload, flashes and kicks the barrel. Several shots noted before one frame are shown
 * as one, with the barrel of the last. SetBarrels has to come first, since it supplies the barrels
 * and the rest heights to which kicks and Settle return.
 */
#include "combat/turrets/shot_presentation.h"

#include "combat/turrets/fire_point.h"
#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_manager.h"
#include "engine/render/particles.h"
#include "engine/scene/time.h"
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
    // Before the rest heights are read: if the same barrel is passed again in mid-kick, its
    // displaced height would be stored as its rest.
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
        // Twin barrels without a handler: neither recoils, though sound and flash still come.
        _firedBarrel = nullptr;
    } else if (_barrels.myMgUpgrade3FirePointHandler->IsLeftNext()) {
        _firedBarrel = _barrels.mySupportHeaderAvailable;
    }
}

void ShotPresentation::Describe(Fields& fields) {
    FIELDS(soundEffectStringKey, imRocket, _firePoint, Particle);
}

void ShotPresentation::Kick::Advance(float seconds) {
    if (!IsMoving()) return;
    elapsed += seconds;
    const float y =
        elapsed < back ? glm::mix(from, rest - depth, Eased(Ease::InOutQuad, back > 0 ? elapsed / back : 1))
                       : glm::mix(rest - depth, rest, Eased(Ease::OutBounce, forth > 0 ? (elapsed - back) / forth : 1));
    barrel->SetLocalPosition({barrel->LocalPosition().x, y});
}

void ShotPresentation::FrameUpdate() {
    for (Kick& kick : _kicks) kick.Advance(Time::Delta());
    if (!std::exchange(_hasFired, false)) return;
    // Before the return below: a shot during a kick is still heard, without a flash or a new kick.
    AudioManager::Play(soundEffectStringKey);
    if (imRocket && _barrels.myHeader && !_reload.IsRunning()) _reload = ReloadRocket();
    // The first barrel may fire again while the second is still on its way forth.
    if (_kicks[0].IsMoving() || _kicks[1].IsGoingBack()) return;
    Particle->Play();
    if (_firedBarrel) Recoil(_firedBarrel);
}

void ShotPresentation::Recoil(Ref<Object> barrel) {
    const bool isFirst = barrel == _barrels.myHeader;
    const RecoilSeconds seconds = RecoilTiming(_barrels.valueOfHeaderMovement, Tickmanager::PlaybackSpeed());
    _kicks[isFirst ? 0 : 1] = {.barrel = barrel,
                               .from = barrel->LocalPosition().y,
                               .rest = isFirst ? headerYPos : supportYPos,
                               .depth = _barrels.valueOfHeaderMovement,
                               .back = seconds.back,
                               .forth = seconds.forth};
}

Task ShotPresentation::ReloadRocket() {
    Rest(_barrels.myHeader, headerYPos);
    _barrels.myHeader->SetLocalScale(0);
    co_await Seconds(1);
    // Not awaited, so the task ends here; a shot during the growth starts a new reload, whose Rest
    // cancels this tween.
    Tween::Scale(_barrels.myHeader, 1, 0.3f).With(Ease::OutBounce);
}

void ShotPresentation::Settle() {
    for (Kick& kick : _kicks) kick = {};
    _reload.Cancel();
    _hasFired = false;
    Rest(_barrels.myHeader, headerYPos);
    Rest(_barrels.mySupportHeaderAvailable, supportYPos);
}

}  // namespace redoubt
