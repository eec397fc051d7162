/*
 * Passes notification and sharing calls on to two services that it owns behind interfaces.
 * WaitForLoading starts the handler's Setup and hands back its task; the constructor does not
 * start it. A notification is sent, changed and cleared by its id, which either the handler or the
 * caller chooses. The system keeps no list of ids, so callers must hold on to those they want to
 * use later.
 */
#pragma once

#include <memory>

#include "base/date_time.h"
#include "engine/assets/asset.h"
#include "engine/tasks/task.h"
#include "online/engagement/share_content.h"

// One door to all the ways of reaching a player outside the game. The game's own reminders are `NotifManager`'s.
namespace redoubt {

struct NotificationData {
    DateTime ShowTime;
    std::string Title;
    /// The body.
    std::string Context;
    // Being empty is distinct from an interval of zero.
    std::optional<TimeSpan> RepeatInterval;
    std::string ChannelId;
    std::string SmallIcon;
    std::string BigIcon;
};

struct NotificationDataViewItem {
    std::string NotificationTitle;
    std::string NotificationContext;

    void Describe(Fields& fields);
};

/// A stock of wordings for notifications.
struct NotificationViewData : DataAsset {
    std::vector<NotificationDataViewItem> Items;

    int DataCount() const { return static_cast<int>(Items.size()); }
    void Describe(Fields& fields) override;
};

class INotificationHandler {
public:
    // The system destroys its handler through this base class, so the destructor has to be
    // virtual.
    virtual ~INotificationHandler() = default;

    virtual Task Setup() = 0;
    /// Answers the id that it has given it.
    virtual std::string AddNotification(const NotificationData& data) = 0;
    // Here the caller chooses the id, which a later update or removal must repeat.
    virtual void AddNotification(const std::string& id, const NotificationData& data) = 0;
    virtual void UpdateNotification(const std::string& id, const NotificationData& data) = 0;
    virtual void RemoveNotification(const std::string& id) = 0;
    virtual void RemoveAllNotification() = 0;
};

class EngagementSystem {
public:
    /// A service that is left out is replaced by one that does nothing.
    explicit EngagementSystem(std::unique_ptr<INotificationHandler> notificationHandler = {},
                              std::unique_ptr<IShareContent> shareContent = {});

    Task WaitForLoading() { return _notificationHandler->Setup(); }

    std::string SendNotification(const NotificationData& data) { return _notificationHandler->AddNotification(data); }
    void SendNotification(const std::string& id, const NotificationData& data) {
        _notificationHandler->AddNotification(id, data);
    }
    void UpdateNotification(const std::string& id, const NotificationData& data) {
        _notificationHandler->UpdateNotification(id, data);
    }
    void ClearNotification(const std::string& id) { _notificationHandler->RemoveNotification(id); }
    void ClearAllNotifications() { _notificationHandler->RemoveAllNotification(); }

    void SendSms(const std::string& message) { _shareContent->ShareSmsText(message); }
    void SharePicture(const std::string& picture, ESocialNetworkType target, const std::string& message) {
        _shareContent->SharePicture(picture, target, message);
    }
    void ShareFile(const std::filesystem::path& file, ESocialNetworkType target, const std::string& message) {
        _shareContent->ShareFile(file, target, message);
    }
    // The answer depends on the service: DummyShare says yes to every app, DesktopShare to none.
    bool IsAppExist(ESocialNetworkType app) const { return _shareContent->GetAppExistence(app); }

private:
    // The constructor leaves neither pointer null, and the methods above rely on that.
    std::unique_ptr<INotificationHandler> _notificationHandler;
    std::unique_ptr<IShareContent> _shareContent;
};

}  // namespace redoubt
