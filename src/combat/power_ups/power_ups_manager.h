#pragma once

#include <string>
#include <vector>

#include "app/boot/base_initializer.h"
#include "base/ordered_map.h"
#include "engine/assets/asset.h"
#include "records/power_up_id.h"

namespace redoubt {

struct PowerUpSO;

/// The catalogue of power-ups.
struct PowerUpsConfig : DataAsset {
    std::vector<Asset<PowerUpSO>> PowerUps;

    void Describe(Fields& fields) override;
};

/// Finds the configuration that a level means by a power-up's id.
class PowerUpsManager : public Manager<PowerUpsManager> {
public:
    /// Throws `DataError` for an id that is not in the catalogue, such as `None`.
    static Asset<PowerUpSO> GetPowerUp(PowerUpID id);
    /// That of the running level's slot 0 or 1.
    static Asset<PowerUpSO> OfSlot(int slot);

    void Describe(Fields& fields) override;

private:
    void Initialize() override;

    Asset<PowerUpsConfig> _config;
    OrderedMap<std::string, Asset<PowerUpSO>> _powerUps;
};

}  // namespace redoubt
