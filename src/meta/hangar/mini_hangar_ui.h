#pragma once

#include "app/screens/ui_screen.h"

namespace redoubt {

class Button;
class ExtraPowerUIItem;
class HangarExtraPowerBtn;

/// Sells one extra power in the middle of a match, which waits meanwhile.
class MiniHangarUi : public UIScreen {
public:
    /// `item` is the button of the bar whose power has run out.
    void Init(Ref<ExtraPowerUIItem> item);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override { PauseMatch("mini-hangar"); }

private:
    void OnCloseStarted() override;

    Ref<HangarExtraPowerBtn> _hangarExtraPowerBtn;
    Ref<Button> _closeButton;
    Ref<ExtraPowerUIItem> _item;
};

}  // namespace redoubt
