#include "online/support/catch_exception_handler.h"

#include "base/log.h"
#include "base/strings.h"

namespace redoubt {

namespace {

/// They all have to fit into a link.
constexpr size_t kMostMessages = 20;

std::vector<std::string> logs;

}  // namespace

REGISTER_COMPONENT(CatchExceptionHandler);

std::string CatchExceptionHandler::GetLogs() {
    return Join(logs, "--");
}

void CatchExceptionHandler::OnCreated() {
    Host().KeepAcrossScenes();
    logs.clear();  // A run's own: a game booted again in the process starts with none.
    Log::Listen([self = Ref<CatchExceptionHandler>(this)](Log::Level level, std::string_view message) {
        if (level != Log::Level::Error || !self || !self->IsRunning()) return;
        if (logs.size() < kMostMessages && std::ranges::count(logs, message) == 0) logs.emplace_back(message);
    });
}

}  // namespace redoubt
