#pragma once

#include <vector>

#include "combat/extra_powers/folding_bar.h"
#include "engine/assets/asset.h"
#include "engine/assets/template.h"

namespace redoubt {

class ExtraPowerUIItem;
struct ExtraPowerInfoSO;

/// The bar of the extra powers that the player owns. In the card modes it is out of sight, and the cards start their
/// powers through it.
class ExtraPowerUi : public FoldingBar {
public:
    static inline Ref<ExtraPowerUi> Instance;
    static inline bool IsDraggingScrollView = false;

    /// One is added for a power that only cards give.
    Ref<ExtraPowerUIItem> ButtonOf(Asset<ExtraPowerInfoSO> power);
    /// Shows the stocks again.
    void Refresh();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnStart() override;
    void FrameUpdate() override;
    void OnDestroyed() override { IsDraggingScrollView = false; }

private:
    Template<ExtraPowerUIItem> _itemTemplate;
    std::vector<Ref<ExtraPowerUIItem>> uiList;
};

}  // namespace redoubt
