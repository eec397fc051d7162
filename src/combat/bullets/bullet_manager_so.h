#pragma once

#include <vector>

#include "combat/bullets/bullet_type.h"
#include "engine/assets/asset.h"
#include "engine/assets/template.h"

namespace redoubt {

class BaseBullet;

/// The usual template of each kind of bullet, for whoever needs one outside a level. A level's pool asks its theme.
struct BulletManagerSO : DataAsset {
    struct BulletInfo {
        BulletType Type{};
        redoubt::Template<BaseBullet> Template;

        void Describe(Fields& fields);
    };

    std::vector<BulletInfo> Bullets;

    /// Empty for a kind that is not listed.
    Template<BaseBullet> GetTemplate(BulletType type) const;

    void Describe(Fields& fields) override;
};

}  // namespace redoubt
