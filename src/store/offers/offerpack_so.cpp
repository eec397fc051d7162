#include "store/offers/offerpack_so.h"

#include <algorithm>

#include "app/resources/common_resource_manager.h"
#include "app/utilities/value_holders.h"
#include "state/game_state_manager.h"
#include "store/core/store_manager.h"

namespace redoubt {

namespace {

/// An amount of a converter pack: it grows with every season that the player has reached.
class ConverterOfferPackIntSO : public IntSO {
public:
    int GetValue(int input) const override {
        // A record without seasons still buys the first season's amount, not nothing.
        const auto seasons = std::max<size_t>(1, GameStateManager::State->Seasons.size());
        return input * static_cast<int>(seasons);
    }
};

}  // namespace

REGISTER_ASSET(PacksSO);
REGISTER_ASSET(OfferpackSO);
REGISTER_ASSET(ConverterOfferPackIntSO);
REGISTER_COMPONENT(StarterPackShower);

void StarterPackShower::OnStart() {
    if (StoreManager::IsInited()) mPack = CommonResourceManager::GetBranchOfferPack();
}

Asset<PacksSO> OfferpackSO::OfBranch(std::string_view branch) const {
    const auto found = std::ranges::find(branches, branch);
    return packs.at(found != branches.end() ? found - branches.begin() : 0);
}

void OfferpackSO::Describe(Fields& fields) {
    FIELDS(branches, packs, EventPacks);
}

void OfferpackSO::Validate() const {
    if (packs.empty() || packs.size() != branches.size()) throw DataError("each branch needs its set of packs");
}

}  // namespace redoubt
