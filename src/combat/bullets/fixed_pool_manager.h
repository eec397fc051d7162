#pragma once

#include <map>
#include <vector>

#include "combat/bullets/bullet_type.h"
#include "engine/scene/component.h"
#include "level/themes/asset_type.h"

namespace redoubt {

/// How many bullets of a kind are made at a time, and from which of the theme's templates.
struct BulletInfo {
    BulletType Type{};
    int DefaultCount = 0;
    AssetType Atype{};

    void Describe(Fields& fields);
};

/// A level's bullets, by kind. It is filled anew whenever a theme has loaded, since the theme decides how they look.
class FixedPoolManager : public Component {
public:
    static inline Ref<FixedPoolManager> Instance;

    /// An inactive bullet for the caller to place and activate. Empty, with an error in the log, for an unlisted kind.
    static Ref<Object> getOne(BulletType type);
    static void remove(Ref<Object> bullet, BulletType type);

    void Describe(Fields& fields) override;
    void OnCreated() override { Instance = this; }
    void OnActivated() override;

private:
    void FillInfo();
    void AddBullets(const BulletInfo& info);

    std::vector<BulletInfo> _bulletsInfo;
    std::map<BulletType, std::vector<Ref<Object>>> _bullets;
};

}  // namespace redoubt
