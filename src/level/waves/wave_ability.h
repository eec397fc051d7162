#pragma once

#include <vector>

#include "base/ref.h"
#include "level/waves/wave_ability_data.h"
#include "records/item_type.h"

namespace redoubt {

class TurretCell;
class TurretLogic;

/// A blow against the player's turrets, during which the match is held. Whoever runs one calls `Init`, and then
/// `Update` every frame until it has ended.
class WaveAbility {
public:
    explicit WaveAbility(WaveAbilityType type) : type(type) {}
    virtual ~WaveAbility() = default;

    const WaveAbilityType type;
    bool isEnded = false;

    virtual void Init();
    virtual void Update(float seconds) = 0;

protected:
    void End();
    /// Counts down the second that the player gets to see what is coming.
    bool IsLeadingIn(float seconds);

private:
    float initTimer = 0;
};

/// Marks turrets at random and blows them up, one every half second, without a refund.
class DestroyWaveAbility : public WaveAbility {
public:
    explicit DestroyWaveAbility(int count) : WaveAbility(WaveAbilityType::Destroy), count(count) {}

    void Init() override;
    void Update(float seconds) override;

private:
    struct Victim {
        Ref<TurretCell> turret;
        Ref<Object> target;
    };

    static void Strike(const Victim& victim);

    int count;
    std::vector<Victim> selectedTurrets;
    float timer = 0;
    /// How many have been struck.
    int index = 0;
};

/// Puts every turret of one kind to sleep until the next wave starts.
class SleepByTypeWaveAbility : public WaveAbility {
public:
    explicit SleepByTypeWaveAbility(ItemType turretType)
        : WaveAbility(WaveAbilityType::SleepByType), turretType(turretType) {}

    const ItemType turretType;

    void Init() override;
    void Update(float seconds) override;

private:
    std::vector<Ref<TurretLogic>> _turretLogics;
};

}  // namespace redoubt
