/*
 * Flies a row of planes from left to right over the board and has each of them release bombs at a
 * steady interval. `Begin` reads the upgraded numbers, shows as many planes as the level grants
 * and puts their common parent left of the board. `Tick` then moves that parent, counts towards
 * the next drop, and ends the strike once the planes are well past the right edge. Each bomb comes
 * from the pool and does its own falling and harm.
 */
#include <algorithm>
#include <vector>

#include "app/pools/pool_manager.h"
#include "app/utilities/utilities.h"
#include "base/numbers.h"
#include "combat/power_ups/kinds/falling_bomb.h"
#include "combat/power_ups/power_up_base.h"
#include "combat/upgrades/upgrades_info.h"
#include "engine/assets/template.h"
#include "level/match/level_manager.h"
#include "records/level_data.h"
#include "records/level_layout.h"

namespace redoubt {

/// A formation that crosses the whole board along its row, dropping bombs all the way.
class AirStrikePowerUp : public PowerUpBase {
public:
    void Describe(Fields& fields) override {
        FIELDS(_indicator, _planeSpeed, _bombDropDurationInTiks, _bulletTemplate, _bombThrow, _planesParent, _planeList,
               _levelsPlaneCount, _indicatorScales);
    }

    void Tick() override {
        Age();
        _planesParent->SetPosition(_planesParent->Position() + Vec2(_planeSpeed, 0));
        if (_planesParent->Position().x > Bounds().Max.x + kExitMargin) {
            timer = 0;
        } else if (++_tikCounter > Utilities::RoundedTicks(_numbers.fireRate)) {
            // The count has to exceed the interval: if the rate rounds to 10 ticks, bombs fall on
            // every 11th tick.
            _tikCounter = 0;
            DropBombs();
        }
    }

private:
    static constexpr float kEntryMargin = 3;
    static constexpr float kExitMargin = 10;

    static const CameraBounds& Bounds() { return LevelManager::Instance->Config->Layout.CameraBounds; }

    // Lists are indexed from level 1, and levels outside them use the nearest entry. With 5
    // entries, level 1 reads index 0, level 7 reads index 4, and level 0 also reads index 0. An
    // empty list makes `at` throw.
    template <class T>
    T ForLevel(const std::vector<T>& byLevel) const {
        return byLevel.at(std::max(std::min(PlayersLevel(), SizeOf(byLevel)) - 1, 0));
    }

    void Begin() override {
        using enum UpgradeKey;
        _numbers = PowerUpNumbers::Of(*myConfig, PlayersLevel(), {Radius, FireRate, Damage, Lifetime});
        timer = _numbers.lifeTicks;
        _tikCounter = 0;
        _indicator->SetLocalScale(ForLevel(_indicatorScales));
        // Active planes are always the first ones in the list, which lets `DropBombs` stop at the
        // first inactive one.
        for (int i = 0; i < SizeOf(_planeList); ++i) _planeList[i]->SetActive(i < ForLevel(_levelsPlaneCount));
        _planesParent->SetPosition({Bounds().Min.x - kEntryMargin, Position().y});
    }

    void DropBombs() {
        for (const Ref<Object>& plane : _planeList) {
            if (!plane->IsActive()) break;
            const Ref<AirStrikeBomb> bomb = PoolManager::Pop(_bulletTemplate);
            // The position must be set before `Init`, which takes it as the start of the fall.
            // With the plane at x 5 and a throw of 1, the bomb starts at 4 and lands at 5.
            bomb->SetPosition(plane->Position() - Vec2(_bombThrow, 0));
            bomb->SetActive(true);
            bomb->Init(plane->Position(), _bombDropDurationInTiks, _numbers.damage, _numbers.radius);
        }
    }

    Ref<Object> _indicator;
    /// Cells a tick.
    float _planeSpeed = 0;
    float _bombDropDurationInTiks = 0;
    Template<AirStrikeBomb> _bulletTemplate;
    /// How far a bomb travels as it falls.
    float _bombThrow = 1;
    Ref<Object> _planesParent;
    std::vector<Ref<Object>> _planeList;
    // By hangar level, from 1.
    std::vector<int> _levelsPlaneCount;
    std::vector<float> _indicatorScales;

    PowerUpNumbers _numbers;
    /// Since the last drop.
    int _tikCounter = 0;
};

REGISTER_COMPONENT(AirStrikePowerUp);

}  // namespace redoubt
