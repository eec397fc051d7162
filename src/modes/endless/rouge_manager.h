#pragma once

#include <memory>
#include <vector>

#include "combat/upgrades/upgrades_info.h"
#include "engine/assets/asset.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "records/item_type.h"

namespace redoubt {

class Group;
class RougeCardGraphic;
class WaveAbility;

/// What cards grant to the turrets of one kind, or with `None` to all.
struct RougeData {
    /// Only turrets that are built later get it.
    bool current = false;
    ItemType itemType = ItemType::None;
    UpgradesInfo::UpgradeInfo info;

    void Describe(Fields& fields) { FIELDS(current, itemType, info); }
};

/// What a card does: `basic` trades turrets for its grants, and `moneyLevel` makes enemies tougher and richer.
NAMED_ENUM(RougeFunctions, none, basic, moneyLevel);

/// A gain for the rest of the run, and its price. Its three texts are keys.
struct RougeCardSO : DataAsset {
    Picture icon;
    std::string title;
    std::string postiveInfo;
    std::string negativeInfo;
    std::vector<RougeData> data;
    int killCount = 0;
    RougeFunctions act = RougeFunctions::none;

    void Describe(Fields& fields) override { FIELDS(icon, title, postiveInfo, negativeInfo, data, killCount, act); }
};

/// Offers the cards of an endless run, and keeps what those taken have changed.
class RougeManager : public Component {
public:
    static inline Ref<RougeManager> Instance;

    /// An offer opens as the next wave starts.
    bool show = false;
    /// The cards taken so far, merged into one entry for each kind.
    std::vector<RougeData> RougeDatas;
    /// Added to every enemy's level.
    int globalLevel = 0;
    /// A factor on the money for a kill.
    float globalMoneyIncrease = 1;
    /// Takes the taps while a wave ability acts.
    Ref<Object> blocker;

    /// Keeps the card for the turrets that are built later.
    void addToRouge(const RougeData& card);
    /// Gives it to those that stand already.
    void addToAllTurrets(const RougeData& card);
    /// The player's choice. Only the first of an offer counts, and none in its first second.
    void Take(const RougeCardSO& card);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void FrameUpdate() override;

private:
    void WaveStarted();
    Task Show();
    Task Disable();
    void Apply(const RougeCardSO& card);

    std::vector<Asset<RougeCardSO>> cards;
    std::vector<Ref<RougeCardGraphic>> cardGraphics;
    Ref<Group> rougeScreen;
    std::shared_ptr<WaveAbility> waveAbility;
    bool isClickActive = false;
};

}  // namespace redoubt
