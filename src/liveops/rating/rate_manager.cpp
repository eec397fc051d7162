#include "liveops/rating/rate_manager.h"

#include <stdexcept>

#include "app/resources/common_resource_manager.h"
#include "base/log.h"
#include "platform/desktop/desktop.h"
#include "platform/settings.h"

namespace redoubt {

namespace {

std::string AppIdQuery() {
    return "?id=" + Settings::Text("application_id");
}

void Open(const std::string& link) {
    if (!Desktop::OpenUrl(link)) throw std::runtime_error("nothing opens " + link);
}

/// The store's page of any market app on the device.
class OtherStoreReviewPopup : public IMarketReviewPopup {
public:
    void Show() override {
        try {
            Open("market://details" + AppIdQuery());
        } catch (const std::exception& fault) {
            Log::Error("The review page cannot be opened: {}", fault.what());
        }
    }
};

/// Tries its own way first, and the market link when that fails.
class FallingBackReviewPopup : public IMarketReviewPopup {
public:
    void Show() override {
        try {
            ShowOwn();
        } catch (const std::exception& fault) {
            Log::Error("The store's review page cannot be opened: {}", fault.what());
            OtherStoreReviewPopup().Show();
        }
    }

private:
    virtual void ShowOwn() = 0;
};

class BazaarReviewPopup : public FallingBackReviewPopup {
    void ShowOwn() override { Open("bazaar://details" + AppIdQuery()); }
};

class MyketReviewPopup : public FallingBackReviewPopup {
    void ShowOwn() override { Open("myket://comment" + AppIdQuery()); }
};

/// The store's own review flow inside the game where the device has it; here it goes to the market page.
class GooglePlayReviewPopup : public FallingBackReviewPopup {
    void ShowOwn() override { OtherStoreReviewPopup().Show(); }
};

/// These stores have no review page apart from the game's page.
class StorePageReviewPopup : public IMarketReviewPopup {
    void Show() override { Desktop::OpenUrl(CommonResourceManager::StoreUrl()); }
};

class SamsungReviewPopup : public StorePageReviewPopup {};
class HuaweiReviewPopup : public StorePageReviewPopup {};

/// Never chosen on this platform; its store asks for ratings by itself.
class IOSPlayReviewPopup : public IMarketReviewPopup {
    void Show() override {}
};

std::unique_ptr<IMarketReviewPopup> PopupFor(CustomAppStore store) {
    switch (store) {
        case CustomAppStore::Bazaar: return std::make_unique<BazaarReviewPopup>();
        case CustomAppStore::Myket: return std::make_unique<MyketReviewPopup>();
        case CustomAppStore::Samsung: return std::make_unique<SamsungReviewPopup>();
        case CustomAppStore::AppGallery: return std::make_unique<HuaweiReviewPopup>();
        default: return std::make_unique<GooglePlayReviewPopup>();
    }
}

}  // namespace

void RateManager::ReferToMarketReviewPage() {
    if (!_popup) _popup = PopupFor(Settings::AppStore());
    _popup->Show();
}

}  // namespace redoubt
