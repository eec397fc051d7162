#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/turrets/turret_data.h"
#include "combat/turrets/turret_effect.h"
#include "level/clock/frame_dependent.h"
#include "records/item_type.h"

namespace redoubt {

class Animator;
class BaseTurretUpgrade;
class EmojiParticleController;
enum class EmojiStates;

/// What a turret does in each tick: the base of `Shooter`, `Radar` and `TimeWarping`. It comes out of its pool awake
/// and without effects.
class TurretLogic : public FrameDependent {
public:
    ItemType turretType = ItemType::None;
    std::vector<std::unique_ptr<TurretEffect>> effects;

    TurretData& Data() { return _data; }
    const TurretData& Data() const { return _data; }

    /// `addEffect(turret, std::make_unique<DeactiveEffectTower>(), ticks, Utilities::STUN_ID)`. If an effect of that id
    /// is running, it only gets the time.
    static void addEffect(TurretLogic& turret, std::unique_ptr<TurretEffect> effect, int time, std::string id);

    /// Wakes and disables the turret. Stuns and the sleep of a wave ability do not count each other.
    virtual void Activate();
    virtual void Deactivate();
    bool IsAwake() const { return isActive; }

    /// For `TurretCell::Create`, once the side and the numbers are set.
    virtual void OnBuilt() {}

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void Tick() override;

protected:
    /// A circle reaches a cell when it reaches this near to its centre.
    static constexpr float kHalfCell = 0.5f;

    /// Shows the mood, in the one live event that has them.
    void CheckIsEmojiDay(EmojiStates state);
    void ShowExoergic(bool isOn);

    TurretData _data;
    bool isActive = true;
    Ref<BaseTurretUpgrade> _upgrade;

private:
    OptionalRef<Object> deactiveEffect;
    /// With the flag "Enable".
    Ref<Animator> _animator;
    Ref<Object> _exoergic;
    OptionalRef<EmojiParticleController> _emoji;
    bool _showsEmoji = false;
    EmojiStates _emojiState{};
};

}  // namespace redoubt
