#pragma once

#include "app/screens/ui_screen.h"

namespace redoubt {

class HangarSubUpgradeBtn;

/// Offers to have an ordered upgrade delivered at once.
class OpenDeliveryDialog : public UIScreen {
public:
    void Setup(int /*token*/, const std::string& /*hash*/, Ref<HangarSubUpgradeBtn> /*button*/) {}
};

}  // namespace redoubt
