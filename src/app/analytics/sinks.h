#pragma once

#include "app/analytics/analytics.h"

namespace redoubt {

/// The analytics of the backend services. What comes before they are ready is dropped.
class BackendAnalytics : public IAnalytics {
public:
    void LogEvent(std::string_view key, const EventParameters& parameters) override;
    void SetUserProperty(std::string_view key, std::string_view value) override;
    void BusinessEvents(const PurchasedProduct& product, int lastLevelNumber) override;
};

/// Keeps every event in the stored queue that is meant for our own server.
class ServerAnalytics : public IAnalytics {
public:
    void LogEvent(std::string_view key, const EventParameters& parameters) override;
};

/// For a service that thinks in design, resource and business events. `LogManager` does not send to it.
class SecondaryAnalytics : public IAnalytics {
public:
    void LogEvent(std::string_view key, const EventParameters& parameters) override;
    void SetUserProperty(std::string_view key, std::string_view value) override;
    void ResourceEvent(ResourceFlowType flowType, std::string_view currency, float amount,
                       std::string_view itemType) override;
    void BusinessEvents(const PurchasedProduct& product, int lastLevelNumber) override;
};

/// Tells the service that attributes installs to campaigns of the few events that it cares about.
namespace AttributionManager {
void SendEvent(std::string_view eventName);
/// The older first-level lesson is through.
void SendFinishTutorial();
}  // namespace AttributionManager

/// The same for the social network that the game advertises on.
namespace SocialSdkManager {
void SendEvent(std::string_view eventName);
}

}  // namespace redoubt
