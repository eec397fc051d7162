/*
 * Fills in for whichever services the caller left out, so that the system can forward its calls
 * without a null check, and names the fields that hold the notification wordings.
 */
#include "online/engagement/engagement_system.h"

#include "base/cipher.h"

namespace redoubt {
namespace {

// Drops each notification but still answers a fresh id, so callers that keep ids work the same
// with it.
class DummyNotificationHandler : public INotificationHandler {
    Task Setup() override { return {}; }
    std::string AddNotification(const NotificationData&) override { return NewGuid(); }
    void AddNotification(const std::string&, const NotificationData&) override {}
    void UpdateNotification(const std::string&, const NotificationData&) override {}
    void RemoveNotification(const std::string&) override {}
    void RemoveAllNotification() override {}
};

}  // namespace

REGISTER_ASSET(NotificationViewData);

void NotificationDataViewItem::Describe(Fields& fields) {
    FIELDS(NotificationTitle, NotificationContext);
}

void NotificationViewData::Describe(Fields& fields) {
    FIELDS(Items);
}

// Each argument is tested before it is moved from.
EngagementSystem::EngagementSystem(std::unique_ptr<INotificationHandler> notificationHandler,
                                   std::unique_ptr<IShareContent> shareContent)
    : _notificationHandler(notificationHandler ? std::move(notificationHandler)
                                               : std::make_unique<DummyNotificationHandler>()),
      _shareContent(shareContent ? std::move(shareContent) : std::make_unique<DummyShare>()) {}

}  // namespace redoubt
