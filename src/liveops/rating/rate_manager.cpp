#include "liveops/rating/rate_manager.h"

#include "app/resources/common_resource_manager.h"
#include "platform/desktop/desktop.h"
#include "platform/settings.h"

namespace redoubt::RateManager {

void ReferToMarketReviewPage() {
    const std::string store = Settings::Text("store");
    const std::string query = "?id=" + Settings::Text("application_id");
    const std::string link = store == "Bazaar"  ? "bazaar://details" + query
                             : store == "Myket" ? "myket://comment" + query
                                                : CommonResourceManager::StoreUrl();
    if (!Desktop::OpenUrl(link)) Desktop::OpenUrl("market://details" + query);
}

}  // namespace redoubt::RateManager
