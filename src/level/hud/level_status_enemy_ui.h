#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class Label;

/// The hearts and money of the duel bot. It hides itself in any other match.
class LevelStatusEnemyUI : public Component {
public:
    static inline Ref<LevelStatusEnemyUI> Instance;

    void UpdateHeart(int count);
    void UpdateMoney(int count);

    void Describe(Fields& fields) override;
    void OnCreated() override { Instance = this; }
    void OnStart() override;

private:
    Ref<Label> HeartTxt;
    Ref<Label> MoneyTxt;
};

}  // namespace redoubt
