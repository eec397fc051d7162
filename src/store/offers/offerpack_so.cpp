#include "store/offers/offerpack_so.h"

namespace redoubt {

REGISTER_ASSET(PacksSO);
REGISTER_ASSET(OfferpackSO);

Asset<PacksSO> OfferpackSO::OfBranch(std::string_view branch) const {
    const auto found = std::ranges::find(branches, branch);
    return packs.at(found != branches.end() ? found - branches.begin() : 0);
}

void OfferpackSO::Describe(Fields& fields) {
    FIELDS(branches, packs);
}

void OfferpackSO::Validate() const {
    if (packs.empty() || packs.size() != branches.size()) throw DataError("each branch needs its set of packs");
}

}  // namespace redoubt
