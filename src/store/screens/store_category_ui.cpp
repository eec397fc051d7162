/*
 * Draws a store tab in one of two looks, chosen or not, and passes a click on to the StoreScreen
 * above it in the scene. Activate and Deactivate record the look in isEnable, so that
 * SetVisibility can bring back the right one after hiding both.
 */
#include "store/screens/store_category_ui.h"

#include "engine/ui/button.h"
#include "store/screens/store_screen.h"

namespace redoubt {

REGISTER_COMPONENT(StoreCategoryUI);

void StoreCategoryUI::Describe(Fields& fields) {
    FIELDS(ID, enabledGO, disabledGO, notifGO);
}

void StoreCategoryUI::OnCreated() {
    if (const Ref<Button> button = Get<Button>()) button->Clicked.Connect(this, &StoreCategoryUI::OnClick);
}

void StoreCategoryUI::Activate() {
    isEnable = true;
    Show(true);
}

void StoreCategoryUI::Deactivate() {
    isEnable = false;
    Show(false);
}

void StoreCategoryUI::SetVisibility(bool value) {
    if (value) return Show(isEnable);
    if (enabledGO) enabledGO->SetActive(false);
    if (disabledGO) disabledGO->SetActive(false);
    if (notifGO) notifGO->SetActive(false);
}

void StoreCategoryUI::ActivateNotif() {
    if (notifGO) notifGO->SetActive(true);
}

void StoreCategoryUI::OnClick() {
    // Looked up at the first click and kept. With no store among the parents, a click does
    // nothing.
    if (!store) store = Host().GetInParents<StoreScreen>();
    if (store) store->JumpToCategory(ID);
}

void StoreCategoryUI::Show(bool chosen) {
    if (enabledGO) enabledGO->SetActive(chosen);
    if (disabledGO) disabledGO->SetActive(!chosen);
    if (notifGO) notifGO->SetActive(false);
}

}  // namespace redoubt
