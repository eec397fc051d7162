/*
 * Finds adapters' entries by name and answers which spaces they serve, under which ids and with
 * what priority. Lookups read the active platform's part of an entry, while the editing methods
 * write both parts. `OnEdited` acts on the asset's two request flags and then refreshes the list
 * of adapters without an entry.
 */
#include "store/ads/mediation/ad_config.h"

#include <algorithm>
#include <utility>

#include "store/ads/mediation/ad_adapter.h"

namespace redoubt::AdSystem {

REGISTER_ASSET(AdConfig);

namespace {

// The first entry wins if a name occurs twice. The result points into the vector, so it must not
// be kept across `AddEntry`, which may move the entries.
auto* EntryNamed(auto& entries, const std::string& name) {
    const auto entry = std::ranges::find(entries, name, &AdProviderConfiguration::Name);
    return entry != entries.end() ? &*entry : nullptr;
}

}  // namespace

std::string AdProviderConfiguration::GetAdUnitIDForAdSpace(const std::string& space) const {
    const auto listed = std::ranges::find(Active().Spaces, space, &AdSpaceID::AdSpace);
    return listed != Active().Spaces.end() ? listed->placementID : "";
}

const AdProviderConfiguration* AdConfig::GetConfiguration(const std::string& providerName) const {
    return EntryNamed(_configurations, providerName);
}

bool AdConfig::tryGetConfiguration(const std::string& providerName, AdProviderConfiguration& config) const {
    const AdProviderConfiguration* entry = GetConfiguration(providerName);
    // Without an entry, the caller's `config` stays as it was.
    if (entry != nullptr) config = *entry;
    return entry != nullptr;
}

int AdConfig::GetRemoteAdPriority(const std::string& providerName, bool isIslamic) const {
    const AdProviderConfiguration* entry = GetConfiguration(providerName);
    return entry != nullptr ? entry->GetPriority(isIslamic) : kNoEntry;
}

bool AdConfig::CanShowAdSpace(const std::string& providerName, const std::string& adSpace) const {
    const AdProviderConfiguration* entry = GetConfiguration(providerName);
    // The null test must come first. Being listed is enough here, whatever the placement id.
    return entry != nullptr && entry->IsEnable &&
           std::ranges::count(entry->Active().Spaces, adSpace, &AdSpaceID::AdSpace) > 0;
}

int AdConfig::maxPriority(const std::set<std::string>& providers, bool isIslamic) const {
    // Collected first rather than compared with a starting 0, so that negative priorities work: -5
    // and -2 give -2. With enabled entries at 3 and 7 and a disabled one at 9, the result is 7.
    std::vector<int> priorities;
    for (const AdProviderConfiguration& entry : _configurations) {
        if (entry.IsEnable && providers.contains(entry.Name)) priorities.push_back(entry.GetPriority(isIslamic));
    }
    return priorities.empty() ? 0 : std::ranges::max(priorities);
}

void AdConfig::OnEdited() {
    // Reading the flag also resets it, so one request is carried out once and not again at the
    // next edit.
    if (std::exchange(createNewConfig, false)) {
        configs.clear();
        // Only the name and the switch are carried over; overrides and spaces start empty.
        for (const AdProviderConfiguration& entry : _configurations) configs.push_back({entry.Name, entry.IsEnable});
    }
    if (std::exchange(AddNewProvider, false)) {
        AddEntry(Name, Priority, Priority_Islamic, spaces);
        // The priorities and spaces stay, ready for the next entry.
        Name.clear();
    }
    // Rebuilt after the addition above, so an adapter that has just received its entry is no
    // longer listed. The adapters are created only to read their names.
    _remindProviders.clear();
    for (const auto& adapter : ProviderUtil::GetAllProvidersInProject()) {
        if (GetConfiguration(adapter->Name()) == nullptr) _remindProviders.push_back(adapter->Name());
    }
}

void AdConfig::UpdatePriority(const std::string& name, int priority, int priorityIslamic) {
    AdProviderConfiguration* entry = EntryNamed(_configurations, name);
    if (entry == nullptr) return;
    entry->Android.Priority = entry->Apple.Priority = priority;
    entry->Android.Priority_Islamic = entry->Apple.Priority_Islamic = priorityIslamic;
}

void AdConfig::SetEnabled(const std::string& name, bool isEnabled) {
    if (AdProviderConfiguration* entry = EntryNamed(_configurations, name)) entry->IsEnable = isEnabled;
}

void AdConfig::AddEntry(const std::string& name, int priority, int priorityIslamic,
                        const std::vector<AdSpace>& spaces) {
    PerPlatformConfiguration platform{priority, priorityIslamic, {}};
    for (const AdSpace space : spaces) platform.Spaces.push_back({NameOf(space), "Placement ID In Ad Provider"});
    // Both platforms start as equal copies, which can then be edited apart.
    _configurations.push_back({name, true, platform, platform});
}

}  // namespace redoubt::AdSystem
