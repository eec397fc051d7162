#include "app/widgets/pop_up_page_icons.h"

#include "app/pools/pool_object_manager.h"
#include "base/numbers.h"

namespace redoubt {

REGISTER_COMPONENT(PopUpPageIcon);
REGISTER_COMPONENT(PopUpPageIcons);

void PopUpPageIcon::Describe(Fields& fields) {
    FIELDS(_toggle);
}

void PopUpPageIcons::Init(int count) {
    // Not by `_icons`: a scene change takes the dots back, and another indicator may have them by now.
    for (const auto& icon : Host().GetAllInChildren<PopUpPageIcon>(Search::All)) {
        PoolObjectManager::BackToPool(Ref<Component>(icon));
    }
    _icons.clear();
    while (SizeOf(_icons) < count) {
        _icons.push_back(PoolObjectManager::GetObject<PopUpPageIcon>(PoolIds::POP_UP_PAGE_ICON, Host()));
        _icons.back()->SetCurrent(false);
    }
}

void PopUpPageIcons::Switch(int index) {
    for (int page = 0; page < SizeOf(_icons); ++page) _icons[page]->SetCurrent(page == index);
}

}  // namespace redoubt
