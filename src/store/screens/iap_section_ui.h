#pragma once

#include <string>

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

    void Describe(Fields& fields) override;

protected:
    virtual bool CanLoadItems() const { return true; }
    virtual void CreateItems() = 0;
    /// Cards stand in columns of two; a tall one has a column to itself.
    Ref<IAPItemUI> AddCard(Template<IAPItemUI> card, const IAPItemData& item, bool isTall = false);

    Ref<Object> _cards;

private:
    Ref<Object> _halfFullColumn;
};

}  // namespace redoubt
