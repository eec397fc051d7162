#pragma once

#include "app/screens/ui_screen.h"

namespace redoubt {

class ExtraPowerUIItem;

/// Sells one extra power in the middle of a match.
class MiniHangarUi : public UIScreen {
public:
    void Init(Ref<ExtraPowerUIItem> /*item*/) {}
};

}  // namespace redoubt
