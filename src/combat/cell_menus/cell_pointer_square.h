#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// The frame around the cell whose menu is open.
class CellPointerSquare : public Component {
public:
    static inline Ref<CellPointerSquare> Instance;

    void Show(Vec2 centre);
    void Hide() { Sprite->SetActive(false); }

    void Describe(Fields& fields) override { FIELDS(Sprite); }
    void OnCreated() override { Instance = this; }

private:
    Ref<Object> Sprite;
};

}  // namespace redoubt
