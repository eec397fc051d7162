#include "store/screens/iap_section_ui.h"

#include <algorithm>

#include "engine/ui/box.h"
#include "store/widgets/iap_item_ui.h"

namespace redoubt {

void IAPSectionUI::Describe(Fields& fields) {
    FIELDS(ID, _cards);
}

void IAPSectionUI::Init() {
    _cards->DestroyChildren();
    _columns.clear();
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
    const Ref<IAPItemUI> created = card.Create(_cards);
    if (!isTall) StandInColumn(created->Host());
    created->Init(item);
    return created;
}

void IAPSectionUI::StandInColumn(Object& card, bool anew) {
    constexpr int kUsualRows = 2;
    if (anew || _columns.empty() || _columns.back()->ChildCount() >= kUsualRows + _extraRows) {
        _columns.push_back(Template<>::Load("store/column").Create(_cards));
        Box::Of(*_columns.back()).SetHeight(Box::Of(*_cards).Height());
    }
    card.SetParent(_columns.back());
}

void IAPSectionUI::SetExtraRows(int rows, float rowHeight) {
    if (!_usualHeights) _usualHeights = Vec2(Box::Of(Host()).Height(), Box::Of(*_cards).Height());
    if (rows == _extraRows && rowHeight == _rowHeight) return;
    _extraRows = rows;
    _rowHeight = rowHeight;
    Box::Of(Host()).SetHeight(_usualHeights->x + static_cast<float>(rows) * rowHeight);
    Box::Of(*_cards).SetHeight(_usualHeights->y + static_cast<float>(rows) * rowHeight);
    Restack();
}

void IAPSectionUI::Restack() {
    // Moved, not made anew, so that a card keeps whatever it is in the middle of.
    const std::vector<Ref<Object>> columns = std::exchange(_columns, {});
    bool afterTall = false;  // The cards on either side of a tall one keep to their side.
    for (const Ref<Object>& child : _cards->Children()) {
        if (child->IsBeingDestroyed()) continue;
        if (std::ranges::count(columns, child) == 0) {
            child->MoveToFront();
            afterTall = true;
            continue;
        }
        for (const Ref<Object>& card : child->Children()) StandInColumn(*card, std::exchange(afterTall, false));
    }
    for (const Ref<Object>& column : columns) column->Destroy();
}

}  // namespace redoubt
