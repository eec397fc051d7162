#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/component.h"

namespace redoubt {

class IAPItemUI;
struct IAPItemData;

/// One stretch of the store's shelf, made from store/_section. A kind says when it is on offer and makes its cards.
class IAPSectionUI : public Component {
public:
    /// What its tab and the callers of `UIManager::OpenStoreScreen` know it by, in lower case.
    std::string ID;

    /// Makes its cards anew, if it is on offer. It is shown only with a card in it.
    void Init();
    /// Follows what is on offer now: builds a section that has come on offer since, and hides one that has gone.
    virtual void CheckActive();
    bool IsActive() const { return Host().IsActive(); }
    /// Makes the section taller by so many rows of cards of `rowHeight`, where the shelf has the room, and stands its
    /// cards in columns of as many more.
    void SetExtraRows(int rows, float rowHeight);
    int ExtraRows() const { return _extraRows; }

    void Describe(Fields& fields) override;

protected:
    virtual bool CanLoadItems() const { return true; }
    virtual void CreateItems() = 0;
    /// Cards stand in columns of two, or more where the section has been made taller; a tall one has a column to
    /// itself.
    Ref<IAPItemUI> AddCard(Template<IAPItemUI> card, const IAPItemData& item, bool isTall = false);

    Ref<Object> _cards;

private:
    /// Puts a card into the last column, or into a new one once that is full or when asked to.
    void StandInColumn(Object& card, bool anew = false);
    /// Stands the cards again in columns of the present height, in the same order.
    void Restack();

    /// The columns that hold the cards of the usual size, in their order.
    std::vector<Ref<Object>> _columns;
    int _extraRows = 0;
    float _rowHeight = 0;
    /// The heights of the section and of its cards as the template has them, without added rows.
    std::optional<Vec2> _usualHeights;
};

}  // namespace redoubt
