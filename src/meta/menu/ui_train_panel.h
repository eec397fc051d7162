#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// The train race's page of the main menu.
class UITrainPanel : public Component {
public:
    /// Shows the state of the current or last race.
    void Setup() {}
};

}  // namespace redoubt
