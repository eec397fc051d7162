/*
 * Runs the add and remove buttons of a list of rows that are lent from a pool. Both end in
 * CompleteEdit, which renumbers the rows, tells the listeners and then has the panels' values
 * taken into the level.
 */
#include "editor/panels/info_list.h"

#include "engine/text/label.h"
#include "engine/ui/image.h"

namespace redoubt {

void InfoRow::Describe(Fields& fields) {
    FIELDS(_indexText, _removeButton);
}

void InfoRow::OnCreated() {
    // The list is looked up at the click and not stored, because a pooled row can be lent to a
    // different list later.
    _removeButton->Clicked.Connect(this, [this] { Host().Parent()->GetInParents<InfoListBase>()->Remove(*this); });
}

void InfoRow::RefreshIndex() {
    _indexText->SetText(Format("#{0}", Host().SiblingIndex() + 1));
}

void InfoListBase::Describe(Fields& fields) {
    FIELDS(_rows, _background, _addButton);
}

void InfoListBase::OnCreated() {
    _addButton->Clicked.Connect(this, [this] {
        AddRow();
        CompleteEdit();
    });
}

void InfoListBase::Paint(Color color) const {
    _background->SetColor(color);
}

void InfoListBase::Remove(InfoRow& row) {
    PoolObjectManager::BackToPool(row.Host());
    CompleteEdit();
}

void InfoListBase::CompleteEdit() {
    // Removing the second of four rows turns #3 into #2 and #4 into #3, so the numbers are shown
    // anew.
    for (const Ref<InfoRow>& row : ChildrenOf<InfoRow>(*_rows)) row->RefreshIndex();
    RowsChanged.Emit();
    CompletePanelEdit();
}

}  // namespace redoubt
