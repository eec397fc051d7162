/*
 * Shows one belt upgrade track as its present value, its next value and the price, and buys the
 * next step on a click. Activation and a completed purchase both lead to the same redraw, which
 * reads the tracks afresh, so the row keeps no level or price of its own. A track without a next
 * step hides the comparison and disables the button.
 */
#include "app/game/game_manager.h"
#include "app/resources/common_resource_manager.h"
#include "app/screens/ui_manager.h"
#include "base/numbers.h"
#include "engine/audio/audio_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "modes/conveyor/conveyor_mode_so.h"
#include "modes/conveyor/conveyor_upgrades.h"
#include "state/game_state_manager.h"
#include "store/catalogue/iap_currency_item_type.h"

namespace redoubt {

/// Sells the next step of one of the belt's upgrade tracks.
class ConveyorUpgradeItem : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(index, isPercent, price, before, after, flash, moneyIcon, _buy); }
    void OnCreated() override { _buy->Clicked.Connect(this, &ConveyorUpgradeItem::ButtonClicked); }
    void OnActivated() override { Change(); }

private:
    static const ConveyorUpgrades& Tracks() { return *CommonResourceManager::ConveyorModeConfig()->upgrades; }

    // The fraction is cut off, not rounded: 12.9 reads as 12, or as 12% on a percentage track.
    std::string Shown(float value) const { return std::to_string(TruncateToInt(value)) + (isPercent ? "%" : ""); }

    void Change() {
        const ParameterAndPrice* next = Tracks().Next(index);
        before->SetText(Shown(Tracks().Current(index)));
        after->SetActive(next != nullptr);
        flash->SetActive(next != nullptr);
        moneyIcon->SetActive(next != nullptr);
        _buy->SetInteractable(next != nullptr);
        if (!next) return price->SetKey("CHAOS_MAX_UPGRADE");
        after->SetText(Shown(next->parameter));
        price->SetText(next->price.ToString());
    }

    void ButtonClicked() {
        // The next step must exist here; the redraw guarantees it by disabling the button once the
        // track has run out.
        const int cost = Tracks().Next(index)->price;
        // Money equal to the cost is enough. With less, the shop opens and the method ends before
        // anything is spent.
        if (GameManager::GetMoney() < cost) return UIManager::OpenMiniShop(IAPCurrencyItemType::EndlessCash, cost, {});
        GameManager::SpendMoney(cost, "Upgrade");
        GameStateManager::UpgradeConveyor(static_cast<int>(index));
        AudioManager::Play("upgrade");
        Change();
    }

    BeltTrack index = BeltTrack::timer;
    bool isPercent = false;
    Ref<Label> price;
    Ref<Label> before;
    Ref<Label> after;
    /// The arrow between the two values.
    Ref<Object> flash;
    Ref<Object> moneyIcon;
    Ref<Button> _buy;
};

REGISTER_COMPONENT(ConveyorUpgradeItem);

}  // namespace redoubt
