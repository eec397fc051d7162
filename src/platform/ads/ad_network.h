#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "base/signal.h"
#include "engine/render/picture.h"
#include "engine/tasks/task.h"

namespace redoubt {

enum class AdFormat { Rewarded, Interstitial };

/// The pieces of an advertisement that the game lays out itself.
struct NativeAd {
    std::string headline;
    std::string callToAction;
    std::string description;
    Picture image;
    Picture icon;
};

/// One connection to an advertising network. On the desktop it is a sandbox: loading takes a moment, `SandboxAd` plays
/// the advertisement, and a placement that has been shown loads its next one by itself.
class AdNetwork : public Tracked {
public:
    using Placement = const std::string&;

    static constexpr char kName[] = "Sandbox";

    /// The name is what its native advertisements carry as their headline, so that a player can tell two apart.
    explicit AdNetwork(std::string name = kName) : _name(std::move(name)) {}

    Signal<> Configured;
    Signal<AdFormat, Placement> Loaded;
    Signal<AdFormat, Placement> Shown;
    Signal<AdFormat, Placement> Clicked;
    /// With whether it was watched to its end.
    Signal<AdFormat, Placement, bool> Closed;
    /// With the reason. No `Closed` follows the error of a show.
    Signal<AdFormat, Placement, const std::string&> LoadFailed;
    Signal<AdFormat, Placement, const std::string&> ShowFailed;
    /// In US dollars; the sandbox pays 0.
    Signal<AdFormat, Placement, double> RevenuePaid;

    /// Every load fails until this has been given an id.
    Task Configure(std::string applicationId);
    Task Request(AdFormat format, std::string placement);
    bool IsLoaded(Placement placement) const;
    void Show(Placement placement);
    Task LoadNative(std::function<void(const NativeAd&)> onLoaded, std::function<void()> onError);

private:
    struct Slot {
        AdFormat format{};
        bool isLoading = false;
        bool isLoaded = false;
    };

    std::string _name;
    std::string _applicationId;
    std::map<std::string, Slot> _slots;
};

}  // namespace redoubt
