#pragma once

#include "app/screens/ui_screen.h"

namespace redoubt {

/// Says what the player is short of, and leads to the store.
class OpenShopDialog : public UIScreen {
public:
    void Setup(const std::string& /*message*/, std::function<void()> /*onClose*/) {}
};

}  // namespace redoubt
