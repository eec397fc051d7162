/*
 * Offers a damage boost for a watched advertisement in endless mode: OnCreated wires the button,
 * whose answer leads to Boost or to an explanation.
 */
#include "app/game/game_manager.h"
#include "modes/endless/rouge_manager.h"
#include "store/ads/adv_reward_button.h"

namespace redoubt {

namespace {

/// Once in an endless run, an advertisement makes every turret hit harder.
class AdBoosterEndless : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(button); }

    void OnCreated() override {
        // In other modes the component switches itself off and leaves the button uninitialized.
        if (GameManager::CurrentContentMode() != ContentMode::Endless) return SetActive(false);
        button->Initialize([this](bool isWatched) { isWatched ? Boost() : AdvRewardButton::ExplainEarlyClose(); },
                           "endless_booster", true);
    }

private:
    static constexpr float kDamageFactor = 1.05f;

    void Boost() {
        // Without a manager the offer stays open, since Boost switches it off only after giving
        // the card.
        if (!RougeManager::Instance) return;
        RougeData card;
        card.info.Sub.push_back({UpgradeKey::Damage, kDamageFactor});
        RougeManager::Instance->addToRouge(card);
        RougeManager::Instance->addToAllTurrets(card);
        SetActive(false);
    }

    Ref<AdvRewardButton> button;
};

REGISTER_COMPONENT(AdBoosterEndless);

}  // namespace

}  // namespace redoubt
