#include "base/log.h"

#include <deque>

#define SPDLOG_COMPILED_LIB
#define SPDLOG_FMT_EXTERNAL 1  // as the packaged library is built
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace redoubt::Log {
namespace {

struct State {
    spdlog::logger printer{"redoubt", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    std::deque<std::function<void(Level, std::string_view)>> listeners;
    bool notifying = false;

    State() { printer.set_pattern("%T.%e %l: %v"); }
};

State& TheLog() {
    static auto& state = *new State;
    return state;
}

spdlog::level::level_enum Severity(Level level) {
    constexpr std::array severities{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return severities.at(static_cast<size_t>(level));
}

}  // namespace

void Write(Level level, std::string_view message) {
    State& log = TheLog();
    log.printer.log(Severity(level), spdlog::string_view_t(message.data(), message.size()));
    // What a listener itself logs is only printed, or it would hear itself for ever.
    if (log.listeners.empty() || std::exchange(log.notifying, true)) return;
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since a listener may add another, which moves the iterators.
    for (size_t i = 0; i < log.listeners.size(); ++i) log.listeners[i](level, message);
    log.notifying = false;
}

void Listen(std::function<void(Level, std::string_view)> listener) {
    TheLog().listeners.push_back(std::move(listener));
}

}  // namespace redoubt::Log
