#pragma once

#include <string>

#include "engine/scene/component.h"

namespace redoubt {

/// Collects the run's error messages, each once, so that a call for help can carry them.
class CatchExceptionHandler : public Component {
public:
    /// Joined with "--", oldest first.
    static std::string GetLogs();

    void OnCreated() override;
};

}  // namespace redoubt
