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

struct AdSpaceID {
    /// The exact name of an `AdSpace`.
    std::string AdSpace;
    std::string placementID;

    void Describe(Fields& fields) { FIELDS(AdSpace, placementID); }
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
    int GetPriority(bool isIslamic) const { return isIslamic ? Active().Priority_Islamic : Active().Priority; }
    /// Empty if the space is not listed.
    std::string GetAdUnitIDForAdSpace(const std::string& space) const;

    void Describe(Fields& fields) { FIELDS(Name, IsEnable, Android, Apple); }
};

/// Which adapters may serve which spaces, under which placement ids, and who comes first.
class AdConfig : public DataAsset {
public:
    static constexpr int kNoEntry = std::numeric_limits<int>::max();

    const std::vector<AdProviderConfiguration>& Configurations() const { return _configurations; }
    /// Null if there is none.
    const AdProviderConfiguration* GetConfiguration(const std::string& providerName) const;
    int GetRemoteAdPriority(const std::string& providerName, bool isIslamic) const;
    bool CanShowAdSpace(const std::string& providerName, const std::string& adSpace) const;
    /// Among those of them that are enabled; 0 if none is.
    int maxPriority(const std::set<std::string>& providers, bool isIslamic) const;
    /// The adapters that have no entry yet.
    std::vector<std::string> RemindProviders() const;

    /// For both platforms. A name without an entry changes nothing.
    void UpdatePriority(const std::string& name, int priority, int priorityIslamic);
    void SetEnabled(const std::string& name, bool isEnabled);
    /// An entry whose placement ids are yet to be filled in.
    void AddNewProvider(const std::string& name, int priority, int priorityIslamic, const std::vector<AdSpace>& spaces);

    void Describe(Fields& fields) override { FIELDS(_configurations); }

private:
    std::vector<AdProviderConfiguration> _configurations;
};

}  // namespace redoubt::AdSystem
