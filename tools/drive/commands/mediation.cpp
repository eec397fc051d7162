#include "store/ads/mediation/mediation_manager.h"
#include "tools/drive/command.h"

namespace redoubt::drive {
namespace {

/// Where a mediation manager runs: the networks it asks for each space, and the native banner it holds, by headline.
const LookSection kMediation("mediation", [] {
    using namespace AdSystem;
    const Ref<AdManager> manager = AdManager::Instance;
    if (!manager) return Json();
    Json::Array networks;
    for (const std::string& name : manager->GetEnabledProviders(AdSpace::NativeBanner)) networks.emplace_back(name);
    const auto& banner = manager->tryGetNativeBanner();
    return Json(Json::Members{{"networks", networks}, {"banner", banner ? Json(banner->Title) : Json()}});
});

}  // namespace
}  // namespace redoubt::drive
