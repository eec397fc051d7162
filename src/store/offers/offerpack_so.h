#pragma once

#include "engine/assets/asset.h"

namespace redoubt {

/// One set of offer packs.
struct PacksSO : DataAsset {};

/// The sets of offer packs, side by side with the remote branch that selects each.
struct OfferpackSO : DataAsset {
    std::vector<std::string> branches;
    std::vector<Asset<PacksSO>> packs;

    /// The first set if the branch is not listed.
    Asset<PacksSO> OfBranch(std::string_view branch) const;

    void Describe(Fields& fields) override;
    void Validate() const override;
};

}  // namespace redoubt
