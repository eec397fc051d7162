#pragma once

#include <string>

#include "engine/scene/component.h"

namespace redoubt {

class StoreScreen;

/// A tab of the store: it jumps to the section of the same `ID`, and looks chosen while that is in view.
class StoreCategoryUI : public Component {
public:
    std::string ID;

    void Activate();
    void Deactivate();
    /// Without it, the tab shows neither look.
    void SetVisibility(bool value);
    /// Marks the tab as having something new.
    void ActivateNotif();
    void OnClick();

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void Show(bool chosen);

    Ref<Object> enabledGO;
    Ref<Object> disabledGO;
    Ref<Object> notifGO;
    bool isEnable = false;
    Ref<StoreScreen> store;
};

}  // namespace redoubt
