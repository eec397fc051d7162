#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/scene/component.h"
#include "level/board/targetable.h"
#include "level/emoji/emoji_states.h"

namespace redoubt {

class EmojiParticleController;
class EnemyFigure;
class HealthBar;
class Picture;
struct PictureSource;
class Particles;
class SortingGroup;
class SpeedAnimationController;
class Sprite;
struct EnemyVar;

/// The look of one enemy. It only reads its record. What the simulation tells it during a tick is merely noted, and
/// shown with the next frame, so that a tick never pays for the scene.
class EnemyRender : public Component, public ITargetable {
public:
    /// Puts it where the enemy is and activates it.
    void Init(std::shared_ptr<const EnemyVar> enemy, int orderInLayer);

    void SetActiveTar(bool value) { _wanted.tar = value; }
    void SetActiveFire(bool value) { _wanted.fire = value; }
    void SetActiveFreeze(bool value) { _wanted.freeze = value && canFreeze; }
    /// The badge of a veteran.
    void LevelActive(bool active) { Switch(*levelUp, active); }
    /// Goes under the ground, onto a bridge or back to the road, as its record says.
    void ChangeLayer();

    /// In degrees.
    float Heading() const { return _heading; }
    const SortingGroup& GetSortingGroup() const { return *_enemySortingGroup; }

    Vec2 Center() const override { return Position(); }
    bool IsActive() const override { return Host().IsActive(); }
    Object& SceneObject() const override { return Host(); }

    void Describe(Fields& fields) override;
    void FrameUpdate() override;
    void OnDeactivated() override { _enemy.reset(); }

    /// What the hull shows now, as the clips have posed it.
    const Picture& HullPicture() const;

private:
    struct Ailments {
        bool tar = false;
        bool fire = false;
        bool freeze = false;

        bool operator==(const Ailments&) const = default;
    };

    /// Turns by that share of the way to the direction of its stretch of path.
    void SetDir(float share);
    /// Fades it in along the first cells of its path.
    void ShowComingIntoSight();
    void ShowAilments();
    /// Show or hide what lies over the hull, or set its picture: through the figure where it paints it, and else on
    /// the overlay's object and sprite.
    void Switch(Object& overlay, bool on);
    void SetPictureOf(Object& overlay, const Picture& picture);
    void ShowFrostOnHull();
    /// Shows a blow that its enemy has taken: a flash, a spark, the health bar and the mood of one under attack.
    void Hit();
    void CoolDown();
    void PlayEmojiState(EmojiStates state);
    /// Turns the body and the shadow to the heading.
    void FaceHeading();
    /// Plays the clips of its look on, at the pace it was given.
    void Animate();

    // What each frame reads comes first, so that it lies in as few lines of memory as may be; then what a frame reads
    // only as it turns, freezes or has been hit.
    std::shared_ptr<const EnemyVar> _enemy;
    /// Shows the parts that every frame shows, and plays their clips, unless the figure is left to its objects.
    OptionalRef<EnemyFigure> _figure;
    /// The stretch of path it is on, by the point that ends it.
    int _stretch = 0;
    /// As given to the pace: 1 but for one that is slowed.
    float _paceShown = 1;
    /// Of its enemy's blows, those it has shown.
    uint16_t _blowsShown = 0;
    Ailments _wanted;
    Ailments _shown;
    bool _isFigured = false;
    /// It has turned as far towards the direction of its stretch as it ever does.
    bool _isFacingStretch = false;
    bool _isComingIntoSight = false;
    /// Hit not long ago, it still flashes or shows its mood.
    bool _isCoolingDown = false;
    /// It stays above the bridges.
    bool _isAircraft = false;
    bool canFreeze = true;
    /// Where what its figure's clips read first in a frame lies, and in how many lines of memory, to ask for as its
    /// update begins.
    std::array<const void*, 2> _figureLines{};
    std::array<std::uint8_t, 2> _figureLineCounts{};

    float _heading = 0;
    /// The direction of its stretch of path, worked out as it comes onto it.
    float _stretchHeading = 0;
    /// The hull's picture as the figure poses it, if it does.
    const Picture* _hullPosed = nullptr;
    /// The picture of the hull that the frost was last given.
    const PictureSource* _frostShows = nullptr;
    float _secondsSinceHit = 0;
    /// Until the next hit may flash: under steady fire it flickers instead of turning white.
    float _flashSeconds = 0;
    EmojiStates _currentEmojiState = EmojiStates::None;

    Ref<redoubt::HealthBar> HealthBar;
    /// Holds all of it that a tunnel hides.
    Ref<SortingGroup> _enemySortingGroup;
    /// The parts that turn with it; the art faces right.
    Ref<Object> _body;
    Ref<Object> shadow;
    Ref<Sprite> _enemySprite;
    Ref<SpeedAnimationController> _pace;
    /// Silhouettes that lie over the main sprite and follow its picture.
    Ref<Object> _flash;
    Ref<Object> freezeEffect;
    Ref<Particles> HitParticle;
    Ref<Object> _tarEffectTop;
    Ref<Object> _fireExtraPowerParticle;
    Ref<Object> levelUp;
    OptionalRef<Object> _trails;
    OptionalRef<EmojiParticleController> _emojiParticleController;
};

}  // namespace redoubt
