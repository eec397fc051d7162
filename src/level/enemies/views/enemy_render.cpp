#include "level/enemies/views/enemy_render.h"

#include "base/numbers.h"
#include "base/prefetch.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"
#include "level/board/coming_into_sight.h"
#include "level/clock/tickmanager.h"
#include "level/damage/health_bar.h"
#include "level/emoji/emoji_particle_controller.h"
#include "level/enemies/abilities/enemy_ability.h"
#include "level/enemies/enemy_ecs.h"
#include "level/enemies/views/enemy_figure.h"
#include "level/enemies/views/motion_effects.h"
#include "level/match/level_manager.h"
#include "records/level_data.h"

namespace redoubt {
namespace {

/// The share of a turn that is made in a second of the match.
constexpr float kTurnRate = 10;
constexpr float kSettledDegrees = 0.1f;
/// In cells: a spawned enemy stands on its path's start, rounded.
constexpr float kSamePlace = 0.01f;
constexpr float kFlashSeconds = 0.06f;
constexpr float kSecondsBetweenFlashes = 0.2f;
/// After a hit it looks pained for so long, and then as long relieved.
constexpr float kMoodSeconds = 2;
/// Sets apart those that march on a duel's opponent.
constexpr Color kOpponentsTint{0.7f, 0.75f, 1, 0.85f};

const char* LayerOf(const EnemyVar& enemy, bool isAircraft) {
    if (enemy.IsInTunnel()) return "Underground";
    if (isAircraft) return "Aircraft";
    return enemy.IsOnBridge() ? "EnemyBridge" : "Enemy";
}

/// The point that ends the stretch of path it is on.
int NextPoint(const EnemyVar& enemy) {
    return std::max(enemy.pointIndex, EnemyECS::GetPointIndex(enemy.wayPointIndex, 1));
}

float HeadingOfStretch(int next) {
    return AngleOf(EnemyECS::GetPosition(next) - EnemyECS::GetPosition(next - 1));
}

Vec2 StartOfPath(const EnemyVar& enemy) {
    return EnemyECS::GetPosition(EnemyECS::GetPointIndex(enemy.wayPointIndex));
}

/// It sets out from beyond the field, where its path begins: not from a carrier's landing, nor dropped on the way.
bool SetsOutFromAfar(const EnemyVar& enemy) {
    const Vec2 start = StartOfPath(enemy);
    if (glm::distance(enemy.pos, start) > kSamePlace) return false;
    if (!LevelManager::Instance) return true;
    const auto& carriers = LevelManager::Instance->Config->Layout.PersonnelCarriersInfo.PersonnelCarriers;
    return std::ranges::none_of(carriers, [&](const auto& carrier) { return Vec2(carrier.TargetPos) == start; });
}

}  // namespace

REGISTER_COMPONENT(EnemyRender);

void EnemyRender::Describe(Fields& fields) {
    FIELDS(HealthBar, _enemySortingGroup, _body, shadow, _enemySprite, _pace, _figure, _flash, freezeEffect,
           HitParticle, _tarEffectTop, _fireExtraPowerParticle, levelUp, _trails, _emojiParticleController, canFreeze,
           _isAircraft);
}

void EnemyRender::Init(std::shared_ptr<const EnemyVar> enemy, int orderInLayer) {
    // Before the view's first activation, so that its animator never runs.
    if (_figure && _figure->TakeOver()) _pace->SetEnabled(false);
    _isFigured = _figure && _figure->IsInCharge();
    _hullPosed = _isFigured ? _figure->PictureOf(_enemySprite->Host()) : nullptr;
    if (_isFigured) {
        const auto lines = _figure->LinesPlayed();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            _figureLines[i] = lines[i].at;
            _figureLineCounts[i] = lines[i].count;
        }
    }
    _enemy = std::move(enemy);
    SetPosition(_enemy->pos);
    _stretch = NextPoint(*_enemy);
    _heading = _stretchHeading = HeadingOfStretch(_stretch);
    _isFacingStretch = false;
    shadow->SetLocalPosition({0, -EnemyECS::PropOf(*_enemy).shadowOffset});
    FaceHeading();
    _enemySortingGroup->SetOrder(orderInLayer);
    _enemySprite->SetColor(_enemy->isPlayer1 ? Color() : kOpponentsTint);
    // The shadow has moved and the hull may have another colour.
    if (_figure) {
        for (const Object* changed : {_body.Get(), shadow.Get(), &_enemySprite->Host()}) _figure->Reread(*changed);
    }
    _isComingIntoSight = SetsOutFromAfar(*_enemy);
    ShowComingIntoSight();
    HealthBar->Init(Host(), _enemy->maxHealth);

    _wanted = {};
    _frostShows = nullptr;
    ShowAilments();
    _blowsShown = _enemy->blows;
    _isCoolingDown = false;
    _flashSeconds = 0;
    Switch(*_flash, false);
    HitParticle->SetActive(false);
    LevelActive(false);
    ChangeLayer();
    if (_figure) _figure->Restart();
    SetActive(true);

    _currentEmojiState = EmojiStates::None;
    if (_emojiParticleController) _emojiParticleController->SetActive(false);
    PlayEmojiState(EmojiStates::Idle);
}

void EnemyRender::ChangeLayer() {
    _enemySortingGroup->SetLayer(LayerOf(*_enemy, _isAircraft));
    if (_trails) _trails->SetActive(!_enemy->IsInTunnel());
    if (_enemy->IsInTunnel()) {
        HealthBar->Hide();
    } else {
        HealthBar->Show();
    }
}

void EnemyRender::FrameUpdate() {
    // Its figure's clips are played last, and would wait for those lines of memory if they were not asked for now.
    for (std::size_t i = 0; i < _figureLines.size(); ++i) Prefetch(_figureLines[i], _figureLineCounts[i]);
    if (!_enemy || !_enemy->IsListed()) return Animate();
    SetPosition(_enemy->pos);
    if (_isComingIntoSight) ShowComingIntoSight();
    SetDir(Clamp01(Time::Delta() * static_cast<float>(Tickmanager::PlaybackSpeed()) * kTurnRate));
    // Rotors keep spinning however the aircraft is held back.
    _paceShown = _isAircraft ? 1 : 1 - _enemy->slowDown;
    if (!_isFigured) _pace->SetPace(_paceShown);
    for (const auto& ability : _enemy->abilities) ability->GraphicTick();

    if (_wanted != _shown) ShowAilments();
    if (_shown.freeze) ShowFrostOnHull();
    if (_isCoolingDown) CoolDown();
    if (std::exchange(_blowsShown, _enemy->blows) != _enemy->blows) Hit();
    // Last, as its animator ran after it: the overlays above show the hull as the frame before left it.
    Animate();
}

void EnemyRender::ShowFrostOnHull() {
    // Only this sets the frost's picture, so what it last set is what the frost shows: the frost itself lies elsewhere
    // in memory and need not be read in every frame.
    const Picture& hull = HullPicture();
    if (std::exchange(_frostShows, hull.Source()) != hull.Source()) SetPictureOf(*freezeEffect, hull);
}

void EnemyRender::SetPictureOf(Object& overlay, const Picture& picture) {
    // What the figure paints it paints from its own record, and leaves the switched-off sprite unread.
    if (!_figure || !_figure->ShowPicture(overlay, picture)) overlay.Get<Sprite>()->SetPicture(picture);
}

const Picture& EnemyRender::HullPicture() const {
    return _hullPosed != nullptr ? *_hullPosed : _enemySprite->GetPicture();
}

void EnemyRender::Animate() {
    if (_isFigured) _figure->Advance(Time::Delta() * std::max(SpeedAnimationController::SpeedAt(_paceShown), 0.f));
}

void EnemyRender::FaceHeading() {
    _body->SetLocalRotation(_heading);
    shadow->SetLocalRotation(_heading);
    if (!_figure) return;
    _figure->Turned(*_body);
    _figure->Turned(*shadow);
}

void EnemyRender::ShowComingIntoSight() {
    const float alpha = _isComingIntoSight ? ComingIntoSight(glm::distance(_enemy->pos, StartOfPath(*_enemy))) : 1;
    _enemySortingGroup->SetAlpha(alpha);
    _isComingIntoSight = alpha < 1;
}

void EnemyRender::SetDir(float share) {
    if (const int next = NextPoint(*_enemy); next != _stretch) {
        _stretch = next;
        _stretchHeading = HeadingOfStretch(next);
        _isFacingStretch = false;
    }
    // Settled, it stays so until the path bends: the turn would come out the same in every frame.
    if (_isFacingStretch) return;
    const float turn = std::remainder(_stretchHeading - _heading, 360.0f);
    if (std::abs(turn) < kSettledDegrees) {
        _isFacingStretch = true;
        return;
    }
    _heading += turn * share;
    FaceHeading();
}

void EnemyRender::ShowAilments() {
    _shown = _wanted;
    Switch(*_tarEffectTop, _shown.tar);
    _fireExtraPowerParticle->SetActive(_shown.fire);
    Switch(*freezeEffect, _shown.freeze);
}

void EnemyRender::Switch(Object& overlay, bool on) {
    if (!_figure || !_figure->Show(overlay, on)) overlay.SetActive(on);
}

void EnemyRender::Hit() {
    HealthBar->UpdateBar(_enemy->health);
    _isCoolingDown = true;
    _secondsSinceHit = 0;
    PlayEmojiState(EmojiStates::UnderAttack);
    if (_flashSeconds > 0) return;

    _flashSeconds = kSecondsBetweenFlashes;
    SetPictureOf(*_flash, HullPicture());
    Switch(*_flash, true);
    HitParticle->SetActive(true);
    HitParticle->Play();
}

void EnemyRender::CoolDown() {
    if (_flashSeconds > 0) {
        // Only this and a hit switch the flash, so it goes off as the flash's time runs out and stays so.
        constexpr float kFlashEnds = kSecondsBetweenFlashes - kFlashSeconds;
        const bool wasOn = _flashSeconds >= kFlashEnds;
        _flashSeconds -= Time::Delta();
        if (wasOn && _flashSeconds < kFlashEnds) Switch(*_flash, false);
    }
    _secondsSinceHit += Time::Delta();
    if (_secondsSinceHit < kMoodSeconds) return;
    PlayEmojiState(_secondsSinceHit < 2 * kMoodSeconds ? EmojiStates::Scape : EmojiStates::Idle);
    // Calm again and no longer flashing, it shows nothing more of the hit, as one that was never hit.
    if (_flashSeconds <= 0 && _secondsSinceHit >= 2 * kMoodSeconds) _isCoolingDown = false;
}

void EnemyRender::PlayEmojiState(EmojiStates state) {
    if (!_emojiParticleController || state == _currentEmojiState || !EmojiParticleController::IsEmojiEvent()) return;
    _currentEmojiState = state;
    _emojiParticleController->SetActive(true);
    _emojiParticleController->PlayEmoji(state);
}

}  // namespace redoubt
