#pragma once

#include <exception>
#include <string>

#include "engine/scene/component.h"

namespace redoubt {

/// Starts the backend services (remote configuration, analytics, crash reports) and the store, and feeds the crash
/// reports with the trail of what the player did.
class BackendServicesManager : public Component {
public:
    static inline Ref<BackendServicesManager> Instance;
    /// Until this is true, remote configuration answers its fallbacks and backend analytics are dropped.
    static inline bool IsReady = false;
    /// Of the breadcrumbs, and of the exceptions, that wait for the services; the oldest give way.
    static constexpr size_t kMostQueued = 200;

    /// Both only queue, so they are cheap, and may be called from the first moment of the process.
    static void LogToCrashReports(std::string key);
    static void LogExceptionToCrashReports(const std::exception& exception);

    /// The services come up in a later frame.
    Task Init();

    void OnCreated() override;
    void FrameUpdate() override;
};

}  // namespace redoubt
