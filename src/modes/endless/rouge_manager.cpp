/*
 * Runs the card offers of an endless run, from the stopped clock to the lasting effect. Setting
 * show arms an offer, and the next wave start uses it up, halts play and deals shuffled cards into
 * the slots. A tap on a slot comes back through Take, which applies the card, fades the screen out
 * and lets the clock run again. Grants are both stored for later turrets and, where the card
 * allows, given to standing ones.
 */
#include "modes/endless/rouge_manager.h"

#include "base/data_error.h"
#include "combat/cell_menus/collider_context_menu.h"
#include "combat/markers/pointer_cell_controller.h"
#include "combat/turrets/turret_cell.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "engine/animation/tween.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "level/clock/tickmanager.h"
#include "level/hud/top_right_buttons.h"
#include "level/waves/wave_ability.h"
#include "level/waves/wave_spawner.h"

namespace redoubt {

namespace {

constexpr float kOfferFadeSeconds = 0.2f;
/// So that a tap meant for the board takes no card.
constexpr float kOfferGuardSeconds = 1;
// Bounties add up in levels but multiply in money: two of them give 6 levels and a factor of 2.25.
constexpr int kBountyLevels = 3;
constexpr float kBountyFactor = 1.5f;

}  // namespace

/// One slot of the offer.
class RougeCardGraphic : public Component {
public:
    void Init(Asset<RougeCardSO> card) {
        _card = card;
        icon->SetPicture(card->icon);
        title->SetKey(card->title);
        posInfo->SetKey(card->postiveInfo);
        negInfo->SetKey(card->negativeInfo);
    }

    void Describe(Fields& fields) override { FIELDS(icon, title, posInfo, negInfo); }
    void OnCreated() override {
        // Connected once, and reads _card at the click, so a slot dealt again passes on its newest
        // card.
        Get<Button>()->Clicked.Connect(this, [this] { RougeManager::Instance->Take(*_card); });
    }

private:
    Asset<RougeCardSO> _card;
    Ref<Image> icon;
    Ref<Label> title;
    Ref<Label> posInfo;
    Ref<Label> negInfo;
};

REGISTER_ASSET(RougeCardSO);
REGISTER_COMPONENT(RougeCardGraphic);
REGISTER_COMPONENT(RougeManager);

void RougeManager::Describe(Fields& fields) {
    FIELDS(blocker, globalLevel, globalMoneyIncrease, cards, cardGraphics, rougeScreen);
}

void RougeManager::OnCreated() {
    Instance = this;
    // Show deals a different deck entry to each slot, so a smaller deck would run out there.
    if (cards.size() < cardGraphics.size()) throw DataError("the deck needs a card for every slot");
    WaveSpawner::OnWaveStarted.Connect(this, [this] { WaveStarted(); });
}

void RougeManager::FrameUpdate() {
    // An ended ability stays in place without updates until another card replaces it.
    if (waveAbility && !waveAbility->isEnded) waveAbility->Update(Time::Delta());
}

void RougeManager::WaveStarted() {
    // Clears the flag as it reads it, so one arming gives one offer.
    if (!std::exchange(show, false)) return;
    // Disable must later set the same key back to 1, or the wave stays frozen.
    Tickmanager::SetAdditionalPlaybackSpeed("Rouge", 0);
    TopRightButtons::Instance->ResetSpeed();
    Show();
}

Task RougeManager::Show() {
    // A copy is shuffled, so the configured order of cards stays as it was.
    std::vector<Asset<RougeCardSO>> deck = cards;
    Random::Game().Shuffle(deck);
    for (size_t slot = 0; slot < cardGraphics.size(); ++slot) cardGraphics[slot]->Init(deck.at(slot));
    rougeScreen->SetActive(true);
    rougeScreen->SetAlpha(0);
    Tween::Fade(rougeScreen, 1, kOfferFadeSeconds).With(Ease::OutCubic);
    ColliderContextMenu::Instance->DeactiveCurrentContextMenu();
    PointerCellController::Instance()->DeActivePointer();
    co_await Seconds(kOfferGuardSeconds);
    isClickActive = true;
}

void RougeManager::Take(const RougeCardSO& card) {
    // Reading the flag also clears it, so a second tap during the fade is ignored until the next
    // offer.
    if (!std::exchange(isClickActive, false)) return;
    Apply(card);
    Disable();
}

void RougeManager::Apply(const RougeCardSO& card) {
    if (card.act == RougeFunctions::moneyLevel) {
        globalLevel += kBountyLevels;
        globalMoneyIncrease *= kBountyFactor;
    } else if (card.act == RougeFunctions::basic) {
        for (const RougeData& grant : card.data) {
            // Stored in either case. Only a grant without current also reaches the turrets that
            // stand now.
            addToRouge(grant);
            if (!grant.current) addToAllTurrets(grant);
        }
        // The grants above count even for a card that destroys nothing.
        if (card.killCount <= 0) return;
        waveAbility = std::make_shared<DestroyWaveAbility>(card.killCount);
        waveAbility->Init();
    }
}

Task RougeManager::Disable() {
    co_await Tween::Fade(rougeScreen, 0, kOfferFadeSeconds).With(Ease::OutCubic);
    rougeScreen->SetActive(false);
    Tickmanager::SetAdditionalPlaybackSpeed("Rouge", 1);
}

// Merges by kind: two cards for one kind leave a single entry with the upgrades of both, in the
// order taken. The current flag is not carried over.
void RougeManager::addToRouge(const RougeData& card) {
    auto entry = std::ranges::find(RougeDatas, card.itemType, &RougeData::itemType);
    // The insertion may move the vector's storage, so the iterator it returns has to replace the
    // old one.
    if (entry == RougeDatas.end()) entry = RougeDatas.insert(entry, RougeData{.itemType = card.itemType});
    entry->info.Sub.insert(entry->info.Sub.end(), card.info.Sub.begin(), card.info.Sub.end());
}

void RougeManager::addToAllTurrets(const RougeData& card) {
    for (const Ref<TurretCell>& turret : TurretCell::AvailableTurrets) {
        if (card.itemType == ItemType::None || card.itemType == turret->upgrade->type)
            turret->upgrade->ApplyUpgrade(card.info);
    }
}

}  // namespace redoubt
