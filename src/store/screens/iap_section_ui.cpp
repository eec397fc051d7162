#include "store/screens/iap_section_ui.h"

#include <algorithm>

#include "store/widgets/iap_item_ui.h"

namespace redoubt {

void IAPSectionUI::Describe(Fields& fields) {
    FIELDS(ID, _cards);
}

void IAPSectionUI::Init() {
    _cards->DestroyChildren();
    _halfFullColumn = nullptr;
    SetActive(CanLoadItems());
    if (!IsActive()) return;
    CreateItems();
    // A catalogue may name nothing that it holds, and a heading over an empty panel sells nothing.
    const auto cards = _cards->Children();
    SetActive(std::ranges::any_of(cards, [](const Ref<Object>& card) { return !card->IsBeingDestroyed(); }));
}

void IAPSectionUI::CheckActive() {
    if (CanLoadItems() != IsActive()) Init();
}

Ref<IAPItemUI> IAPSectionUI::AddCard(Template<IAPItemUI> card, const IAPItemData& item, bool isTall) {
    Ref<Object> parent = _cards;
    if (!isTall) {
        parent = _halfFullColumn ? _halfFullColumn : Template<>::Load("store/column").Create(_cards);
        _halfFullColumn = _halfFullColumn ? nullptr : parent;
    }
    const Ref<IAPItemUI> created = card.Create(parent);
    created->Init(item);
    return created;
}

}  // namespace redoubt
