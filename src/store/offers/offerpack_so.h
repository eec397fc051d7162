#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace redoubt {

/// One set of offer packs.
struct PacksSO : DataAsset {
    /// How many of an extra power a pack of the set gives.
    struct ExtraPowerKeyValue {
        std::string PowerName;
        int Count = 0;

        void Describe(Fields& fields) { FIELDS(PowerName, Count); }
    };
};

/// The sets of offer packs, side by side with the remote branch that selects each.
struct OfferpackSO : DataAsset {
    std::vector<std::string> branches;
    std::vector<Asset<PacksSO>> packs;
    /// The set of the live events.
    Asset<PacksSO> EventPacks;

    /// The first set if the branch is not listed.
    Asset<PacksSO> OfBranch(std::string_view branch) const;

    void Describe(Fields& fields) override;
    void Validate() const override;
};

/// Keeps the set of offer packs of the remote branch at hand in the menu, once the store is ready.
class StarterPackShower : public Component {
public:
    static inline Ref<StarterPackShower> Instance;

    void OnCreated() override { Instance = this; }
    void OnStart() override;

private:
    Asset<PacksSO> mPack;
};

}  // namespace redoubt
