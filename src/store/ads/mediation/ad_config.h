#pragma once

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/named_enum.h"
#include "engine/assets/asset.h"

namespace redoubt::AdSystem {

/// The places of a game where an advertisement can stand.
NAMED_ENUM(AdSpace, None, Default, MOTD, CrossMultiplayer, CrossTier2, CrossTier5, VideoFuel, VideoFuelPrompted,
           VideoRPBoost, VideoCash, VideoStreakRescue, VideoSkipDelivery, VideoGold, NativeBanner,
           InterstitialBannerAfterRace, InterstitialBannerAfterPause, VideoForDoubledPrize, VideoForBonusDailyPrize,
           VideoForExtraCashPrize, PartDelivery, CarDelivery, MelvarroTimedReward, Interstitial, Rewarded, Banner);

NAMED_ENUM(AdPrecachingState, Unknown, NotPrecached, Precaching, Precached);

struct AdSpaceID {
    /// The exact name of an `AdSpace`.
    std::string AdSpace;
    std::string placementID;
    /// Kept beside the real id for the network's test mode; the game does not read it.
    std::string placementIDTest;

    const std::string& PlacementID() const { return placementID; }

    void Describe(Fields& fields) { FIELDS(AdSpace, placementID, placementIDTest); }
};

struct PerPlatformConfiguration {
    /// The higher wins.
    int Priority = 0;
    int Priority_Islamic = 0;
    std::vector<AdSpaceID> Spaces;

    void Describe(Fields& fields) { FIELDS(Priority, Priority_Islamic, Spaces); }
};

/// What one adapter may serve.
struct AdProviderConfiguration {
    std::string Name;
    bool IsEnable = true;
    PerPlatformConfiguration Android;
    PerPlatformConfiguration Apple;

    const PerPlatformConfiguration& Active() const { return Android; }
    const PerPlatformConfiguration& GetActivePlatformConfiguration() const { return Active(); }
    int GetPriority(bool isIslamic) const { return isIslamic ? Active().Priority_Islamic : Active().Priority; }
    /// Empty if the space is not listed.
    std::string GetAdUnitIDForAdSpace(const std::string& space) const;

    void Describe(Fields& fields) { FIELDS(Name, IsEnable, Android, Apple); }
};

NAMED_ENUM(PriorityOverrideType, Android, Android_Islamic, Apple, Apple_Islamic);

// A second form of the entries, which the editing aid starts and nothing reads yet: an entry per adapter whose spaces
// and place may differ by platform.

struct AdSpaceOverride {
    PriorityOverrideType type = PriorityOverrideType::Android;
    std::string placementID;
    std::string placementIDTest;

    void Describe(Fields& fields) { FIELDS(type, placementID, placementIDTest); }
};

struct AdSpacePlacement {
    std::string Name;
    std::string placementID;
    std::string placementIDTest;
    std::vector<AdSpaceOverride> overrides;

    void Describe(Fields& fields) { FIELDS(Name, placementID, placementIDTest, overrides); }
};

struct PositionOverride {
    PriorityOverrideType type = PriorityOverrideType::Android;
    int index = 0;

    void Describe(Fields& fields) { FIELDS(type, index); }
};

struct AdConfiguration {
    std::string Name;
    bool IsEnable = true;
    std::vector<PositionOverride> IndexOverride;
    std::vector<AdSpacePlacement> Spaces;

    void Describe(Fields& fields) { FIELDS(Name, IsEnable, IndexOverride, Spaces); }
};

/// Which adapters may serve which spaces, under which placement ids, and who comes first.
class AdConfig : public DataAsset {
public:
    static constexpr int kNoEntry = std::numeric_limits<int>::max();

    const std::vector<AdProviderConfiguration>& Configurations() const { return _configurations; }
    /// Null if there is none.
    const AdProviderConfiguration* GetConfiguration(const std::string& providerName) const;
    bool tryGetConfiguration(const std::string& providerName, AdProviderConfiguration& config) const;
    /// Priorities come with the asset, so they always have been.
    bool HasRemoteAdPriorityBeenSet() const { return true; }
    int GetRemoteAdPriority(const std::string& providerName, bool isIslamic) const;
    bool CanShowAdSpace(const std::string& providerName, const std::string& adSpace) const;
    /// Among those of them that are enabled; 0 if none is.
    int maxPriority(const std::set<std::string>& providers, bool isIslamic) const;

    /// For both platforms. A name without an entry changes nothing.
    void UpdatePriority(const std::string& name, int priority, int priorityIslamic);
    void SetEnabled(const std::string& name, bool isEnabled);
    /// An entry whose placement ids are yet to be filled in.
    void AddEntry(const std::string& name, int priority, int priorityIslamic, const std::vector<AdSpace>& spaces);

    /// The editing aid, for whoever has changed the asset: with `createNewConfig` it starts the second form afresh,
    /// with `AddNewProvider` it adds the entry that `Name`, `Priority`, `Priority_Islamic` and `spaces` describe, and
    /// it always lists the adapters that still lack an entry.
    void OnEdited();
    const std::vector<std::string>& RemindedProviders() const { return _remindProviders; }

    void Describe(Fields& fields) override {
        FIELDS(TesTName, _configurations, configs, Name, Priority, Priority_Islamic, spaces, AddNewProvider,
               createNewConfig);
    }

private:
    std::string TesTName;
    std::vector<AdProviderConfiguration> _configurations;
    std::vector<AdConfiguration> configs;
    std::vector<std::string> _remindProviders;
    std::string Name;
    int Priority = 0;
    int Priority_Islamic = 0;
    std::vector<AdSpace> spaces;
    bool AddNewProvider = false;
    bool createNewConfig = false;
};

}  // namespace redoubt::AdSystem
