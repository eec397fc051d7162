#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace redoubt {

class Group;
class Label;

/// The banners that tell of the money which a side of a duel gets, once, when it has neither guns nor the means for
/// one.
class LastChanceManager : public Component {
public:
    static inline Ref<LastChanceManager> Instance;

    Task Activate(bool isPlayer1, int gold);

    void Describe(Fields& fields) override;
    void OnCreated() override { Instance = this; }

private:
    Ref<Group> lastChance1;
    Ref<Group> lastChance2;
    Ref<Label> textGold1;
    Ref<Label> textGold2;
};

}  // namespace redoubt
