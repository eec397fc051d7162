#pragma once

#include "app/pools/lent_children.h"
#include "base/color.h"
#include "editor/panels/info_fields.h"

namespace redoubt {

class Button;
class Image;
class Label;

/// A numbered row of an `InfoList`, with a button that removes it.
class InfoRow : public Component {
public:
    /// Shows its place in the list.
    virtual void RefreshIndex();

    void Describe(Fields& fields) override;
    void OnCreated() override;

protected:
    Ref<Label> _indexText;

private:
    Ref<Button> _removeButton;
};

/// Rows that are added at the end and removed anywhere.
class InfoListBase : public Component {
public:
    /// By the designer.
    Signal<> RowsChanged;

    void Paint(Color color) const;
    void Remove(InfoRow& row);

    void Describe(Fields& fields) override;
    void OnCreated() override;

protected:
    virtual void AddRow() = 0;

    Ref<Object> _rows;

private:
    void CompleteEdit();

    Ref<Image> _background;
    Ref<Button> _addButton;
};

/// A `Row` names its `kPoolId` and the `Entry` that it shows in `Init` and reads back in `ExtractData`.
template <class Row>
class InfoList : public InfoListBase {
public:
    using Entry = typename Row::Entry;

    std::vector<Ref<Row>> Rows() const { return ChildrenOf<Row>(*_rows); }

    void Refresh(const std::vector<Entry>& entries) {
        for (const Ref<Row>& row : FitChildren<Row>(*_rows, Row::kPoolId, SizeOf(entries))) {
            row->Init(entries.at(row->Host().SiblingIndex()));
            row->RefreshIndex();
        }
    }

    /// Throws `InvalidInput`.
    std::vector<Entry> Read() const {
        std::vector<Entry> entries;
        for (const Ref<Row>& row : Rows()) entries.push_back(row->ExtractData());
        return entries;
    }

private:
    void AddRow() override { PoolObjectManager::GetObject<Row>(Row::kPoolId, _rows)->Init(Entry{}); }
};

}  // namespace redoubt
