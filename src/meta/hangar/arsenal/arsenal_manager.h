#pragma once

#include "engine/assets/template.h"

namespace redoubt {

class Image;
struct HangarItemSO;

/// One root upgrade in the arsenal: locked, or with a mark for each of its sub-upgrades.
class ArsenalItem : public Component {
public:
    void Setup(const HangarItemSO& turret, int index, bool isPlayer1);

    void Describe(Fields& fields) override;

private:
    Ref<Image> sprite;
    Ref<Object> locked;
    /// Its children are the marks.
    Ref<Object> upgrades;
    Color activatedUpgrade;
    Color deactivatedUpgrade;
};

/// A panel that sums up the first three turrets of the hangar, for the player or for the duel's opponent. Its template
/// is hangar/arsenal.
class ArsenalManager : public Component {
public:
    static inline Ref<ArsenalManager> Instance;

    /// Builds it anew from what is owned now.
    void setUp();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override { setUp(); }

private:
    Template<ArsenalItem> itemTemplate;
    Ref<Object> ArsenalContainer;
    bool isPlayer1 = true;
};

}  // namespace redoubt
