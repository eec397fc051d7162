/*
 * Sends one request to the probe address and reports false only for a connection error, so any
 * other outcome counts as online.
 */
#include "platform/network/network_manager.h"

#include "platform/network/http.h"
#include "platform/settings.h"

namespace redoubt {

void NetworkManager::CheckInternetConnection(Owner owner, std::function<void(bool)> done) {
    Http::Send({.url = Settings::Text("probe_url")}, owner, [done = std::move(done)](const Http::Response& response) {
        done(response.outcome != Http::Outcome::ConnectionError);
    });
}

}  // namespace redoubt
