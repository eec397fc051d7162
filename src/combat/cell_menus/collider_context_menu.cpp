/*
 * Remembers which menu is open, so that a press beside it or the opening of another one closes it.
 */
#include "combat/cell_menus/collider_context_menu.h"

#include "combat/cell_menus/base_context_menu.h"
#include "engine/ui/image.h"

namespace redoubt {

REGISTER_COMPONENT(ColliderContextMenu);

void ColliderContextMenu::Describe(Fields& fields) {
    FIELDS(image);
}

void ColliderContextMenu::OnCreated() {
    Instance = this;
}

void ColliderContextMenu::Active(Ref<BaseContextMenu> menu) {
    // The current menu isn't closed again: its Close would empty the cell it stands on.
    if (Menu != menu) DeactiveCurrentContextMenu();
    Menu = menu;
    image->SetActive(true);
}

void ColliderContextMenu::Deactive() {
    Menu = nullptr;
    image->SetActive(false);
}

void ColliderContextMenu::DeactiveCurrentContextMenu() {
    if (Menu) Menu->Close();
    Deactive();
}

}  // namespace redoubt
