#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class Sprite;

/// On the picture of a tree, below its cell: trees lower on the board cover those behind them.
class PalmOrder : public Component {
public:
    void UpdateSortingOrder();

    void Describe(Fields& fields) override;
    void OnActivated() override { UpdateSortingOrder(); }

private:
    Ref<Sprite> treeSprite;
    float yScaleFactor = 100;
};

}  // namespace redoubt
