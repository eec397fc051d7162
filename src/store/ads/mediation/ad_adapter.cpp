/*
 * Collects the makers of advertising adapters and answers questions about an adapter by combining
 * it with its configuration entry. The entry is reached through `provider->manager`, which must be
 * set before an `AdProvider` is asked anything but its name.
 */
#include "store/ads/mediation/ad_adapter.h"

#include "store/ads/mediation/mediation_manager.h"

namespace redoubt::AdSystem {

namespace {

auto& AdapterMakers() {
    // Built on first use, so adapters can register during static initialisation, whatever the
    // order of their source files.
    static std::vector<std::function<std::unique_ptr<IAdProvider>()>> makers;
    return makers;
}

}  // namespace

bool ProviderUtil::Register(std::function<std::unique_ptr<IAdProvider>()> make) {
    AdapterMakers().push_back(std::move(make));
    return true;
}

std::vector<std::unique_ptr<IAdProvider>> ProviderUtil::GetAllProvidersInProject() {
    std::vector<std::unique_ptr<IAdProvider>> adapters;
    for (const auto& make : AdapterMakers()) adapters.push_back(make());
    return adapters;
}

bool AdProvider::IsEnabled() const {
    return provider->manager->Config->GetConfiguration(Name()) != nullptr && provider->IsEnabled();
}

int AdProvider::Priority() const {
    return provider->manager->Config->GetRemoteAdPriority(Name(), provider->manager->IsIslamic());
}

bool AdProvider::CanShow(AdSpace adSpace) const {
    return provider->manager->Config->CanShowAdSpace(Name(), NameOf(adSpace));
}

std::string AdProvider::GetAdUnitFromAdSpace(AdSpace adSpace) const {
    if (!IsEnabled()) return "";
    // `IsEnabled` has already shown that the entry exists, so the pointer can be followed.
    return provider->manager->Config->GetConfiguration(Name())->GetAdUnitIDForAdSpace(NameOf(adSpace));
}

void AdProvider::Cancel(AdSpace adSpace) const {
    const std::string placement = GetAdUnitFromAdSpace(adSpace);
    // An empty id means there is no placement to cancel.
    if (!placement.empty()) provider->Cancel(placement, adSpace);
}

}  // namespace redoubt::AdSystem
