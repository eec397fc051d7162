#pragma once

#include <map>
#include <vector>

#include "app/boot/base_initializer.h"
#include "engine/assets/asset.h"
#include "records/turret_id.h"

namespace redoubt {

struct TurretSO;

struct TurretWrapData {
    TurretID ID = TurretID::None;
    Asset<TurretSO> Config;

    void Describe(Fields& fields);
};

/// The catalogue of turrets.
struct TurretsConfig : DataAsset {
    std::vector<TurretWrapData> Turrets;

    void Describe(Fields& fields) override;
    void Validate() const override;
};

/// Finds the configuration that a level means by a turret's id.
class TurretsManager : public Manager<TurretsManager> {
public:
    /// Throws `DataError` for an id that is not in the catalogue, such as `None`.
    static Asset<TurretSO> GetTurret(TurretID id);

    void Describe(Fields& fields) override;

private:
    void Initialize() override;

    Asset<TurretsConfig> _config;
    std::map<TurretID, Asset<TurretSO>> _turrets;
};

}  // namespace redoubt
