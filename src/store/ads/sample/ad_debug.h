#pragma once

#include <string>

#include "base/named_enum.h"
#include "base/signal.h"

namespace redoubt::AdSystem {

NAMED_ENUM(LogLevel, Trace, Debug, Information, Warning, Error, Critical, None);

/// Where an adapter under development can send what it wants a developer to see; the bench or a test listens. The
/// library itself writes to the game's log.
class AdDebug {
public:
    static inline Signal<LogLevel, const std::string&> OnLog;

    static void Log(LogLevel channel, const std::string& value) { OnLog.Emit(channel, value); }
    static void Log(const std::string& value) { Log(LogLevel::Debug, value); }
    static void LogWarning(const std::string& value) { Log(LogLevel::Warning, value); }
    static void LogError(const std::string& value) { Log(LogLevel::Error, value); }
};

}  // namespace redoubt::AdSystem
