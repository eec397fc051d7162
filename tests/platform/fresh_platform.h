#pragma once

#include "platform/desktop/desktop.h"
#include "tests/engine/fresh_engine.h"

namespace redoubt {

/// Puts back the engine, and a desktop that only records what it is asked, as a new process has them.
inline void RestartPlatform() {
    RestartEngine();
    Desktop::Disconnect();
}

}  // namespace redoubt
