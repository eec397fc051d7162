#pragma once

#include "app/screens/ui_screen.h"

namespace redoubt {

class Button;
class SeasonItem;

/// Leads the player into the second season once they have the stars for it.
class SeasonTutorial : public UIScreen {
public:
    static inline bool IsActive = false;

    /// The card must be on its way to the middle of the carousel.
    void Setup(Ref<SeasonItem> seasonItem) { _seasonItem = seasonItem; }

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { IsActive = false; }

private:
    void HotSpot1_OnClick();
    Task DisableAsync();

    Ref<Button> _hotSpot1;
    Ref<SeasonItem> _seasonItem;
};

}  // namespace redoubt
