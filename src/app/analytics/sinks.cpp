/*
 * Gives events the shape that each receiver expects and passes them to `Reports` or, for our own
 * server, to the queue in the player's state. The backend sink lets events and properties through
 * only once the services are ready, while the server sink stores them at any time. The attribution
 * and social senders pass on a bare event name and do not wait for the backend.
 */
#include "app/analytics/sinks.h"

#include "app/analytics/log_keys.h"
#include "app/backend/backend_services_manager.h"
#include "base/format.h"
#include "base/json.h"
#include "base/numbers.h"
#include "platform/reports/reports.h"
#include "state/economy/inflation_manager.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

namespace {

constexpr char kBackendService[] = "analytics";
constexpr char kSecondaryService[] = "secondary-analytics";

}  // namespace

void BackendAnalytics::LogEvent(std::string_view key, const EventParameters& parameters) {
    if (BackendServicesManager::IsReady) Reports::Event(kBackendService, key, parameters);
}

void BackendAnalytics::SetUserProperty(std::string_view key, std::string_view value) {
    if (BackendServicesManager::IsReady) Reports::UserProperty(kBackendService, key, value);
}

// Goes through `LogEvent`, so a purchase made before the services are ready is dropped like any
// other event.
void BackendAnalytics::BusinessEvents(const PurchasedProduct& product, int lastLevelNumber) {
    LogEvent("purchase_details", {{"product_id", product.id}, {"level_number", ToText(lastLevelNumber)}});
}

// Parameters are stored as the text of one JSON object. An event without any gets an empty text
// instead of an empty object.
void ServerAnalytics::LogEvent(std::string_view key, const EventParameters& parameters) {
    const Json object = Json::Members(parameters.begin(), parameters.end());
    GameStateManager::AddLogEvent({std::string(key), parameters.empty() ? "" : object.Text()});
}

// Joins the key and the values with colons and leaves the names out: "quit" with the values 7 and
// 3 becomes "quit:7:3". The order of the parameters therefore carries their meaning, and changing
// it changes the id.
void SecondaryAnalytics::LogEvent(std::string_view key, const EventParameters& parameters) {
    std::string id(key);
    for (const auto& [name, value] : parameters) id += ":" + value;
    Reports::Event(kSecondaryService, "design", {{"id", id}});
}

// Only these two properties have a dimension; any other key is ignored without notice.
void SecondaryAnalytics::SetUserProperty(std::string_view key, std::string_view value) {
    if (key == LogKeys::PURCHASE_COUNT) Reports::UserProperty(kSecondaryService, "dimension_1", value);
    if (key == "inflation") Reports::UserProperty(kSecondaryService, "dimension_2", value);
}

void SecondaryAnalytics::ResourceEvent(ResourceFlowType flowType, std::string_view currency, float amount,
                                       std::string_view itemType) {
    // The letter after the currency splits players by their inflation setting: "Gem" is sent as
    // "GemA" under the default and as "GemB" otherwise. The flow is sent as the number of its enum
    // value, so reordering that enum would change the reports.
    Reports::Event(kSecondaryService, "resource",
                   {{"flow", ToText(static_cast<int>(flowType))},
                    {"currency", std::string(currency) + (InflationManager::IsDefault() ? "A" : "B")},
                    {"amount", ToText(amount)},
                    {"item_type", std::string(itemType)},
                    {"item_id", GameProgressManager::GetLastLevelName()}});
}

void SecondaryAnalytics::BusinessEvents(const PurchasedProduct& product, int lastLevelNumber) {
    // Rounded, because 19.99 times 100 is a hair below 1999 in binary.
    const int hundredths = RoundToInt(product.localizedPrice * 100);
    // The item type is the player's last level number here, not a kind of product.
    Reports::Event(kSecondaryService, "business",
                   {{"currency", product.currencyCode},
                    {"amount", ToText(hundredths)},
                    {"item_type", ToText(lastLevelNumber)},
                    {"item_id", product.id},
                    {"cart_type", "Common"}});
}

void AttributionManager::SendEvent(std::string_view eventName) {
    Reports::Event("attribution", eventName);
}

void AttributionManager::SendFinishTutorial() {
    SendEvent("finish_tutorial");
}

void SocialSdkManager::SendEvent(std::string_view eventName) {
    Reports::Event("social", eventName);
}

}  // namespace redoubt
