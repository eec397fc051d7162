/*
 * Starts remote configuration and the store, and holds crash report entries until the services are
 * ready. The static log calls only fill two queues; once `Init` has set `IsReady`, `FrameUpdate`
 * empties both into `Reports` in each frame.
 */
#include "app/backend/backend_services_manager.h"

#include <deque>

#include "app/boot/platform_specific.h"
#include "app/remote_config/game_remote_config.h"
#include "base/log.h"
#include "engine/scene/guarded.h"
#include "platform/reports/reports.h"
#include "store/core/store_manager.h"

namespace redoubt {

namespace {

using Queue = std::deque<std::string>;

// Kept outside the component, so entries can be queued before it exists.
Queue crashReportLogQueue;
Queue crashReportExceptionQueue;

void Append(Queue& queue, std::string entry) {
    // Makes room before adding, so a queue never exceeds its limit: entry 201 pushes out the
    // first.
    if (queue.size() == BackendServicesManager::kMostQueued) queue.pop_front();
    queue.push_back(std::move(entry));
}

void Deliver(Queue& queue, void (*report)(std::string_view)) {
    // An entry is removed only after its report returns, so the view passed to `report` stays
    // valid throughout the call.
    for (; !queue.empty(); queue.pop_front()) report(queue.front());
}

}  // namespace

REGISTER_COMPONENT(BackendServicesManager);

void BackendServicesManager::LogToCrashReports(std::string key) {
    Append(crashReportLogQueue, std::move(key));
}

void BackendServicesManager::LogExceptionToCrashReports(const std::exception& exception) {
    Append(crashReportExceptionQueue, exception.what());
}

Task BackendServicesManager::Init() {
    co_await NextFrame();  // The services of the boot subscribe in their start hooks too.
    // Set before remote configuration starts, because until then it answers with fallbacks.
    IsReady = true;
    // A listener of remote configuration that fails must not keep the store shut.
    Guarded(*this, GameRemoteConfig::Init);
    StoreManager::Init();

    const std::string city = PlatformSpecific::GetCity();
    LogToCrashReports(city);
    Log::Info("city: {}", city);
}

void BackendServicesManager::OnCreated() {
    Instance = this;
    Host().KeepAcrossScenes();
}

void BackendServicesManager::FrameUpdate() {
    if (!IsReady) return;
    Deliver(crashReportLogQueue, Reports::Breadcrumb);
    Deliver(crashReportExceptionQueue, Reports::Exception);
}

}  // namespace redoubt
