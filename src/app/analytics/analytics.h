#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace redoubt {

/// Whether the player gains (`Source`) or spends (`Sink`).
enum class ResourceFlowType { Undefined, Source, Sink };

struct PurchasedProduct {
    std::string id;
    double localizedPrice = 0;
    /// ISO 4217.
    std::string currencyCode;
};

using EventParameters = std::vector<std::pair<std::string, std::string>>;

/// One destination of analytics. It ignores the kinds of report that it does not override.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void LogEvent(std::string_view key, const EventParameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view /*key*/, std::string_view /*value*/) {}
    virtual void ResourceEvent(ResourceFlowType, std::string_view /*currency*/, float /*amount*/,
                               std::string_view /*itemType*/) {}
    virtual void BusinessEvents(const PurchasedProduct&, int /*lastLevelNumber*/) {}
};

}  // namespace redoubt
