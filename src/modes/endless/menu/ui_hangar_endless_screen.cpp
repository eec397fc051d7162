/*
 * Builds the endless hangar: a row for each configured turret and a pooled card for each power on
 * offer. A row keeps no progress of its own. It reads level and experience from the endless record
 * in the game state, and works out its prices from them. A purchase takes the payment through
 * GameManager, writes the gain through GameStateManager, and then reads the record again. Rows are
 * destroyed at the next build, while cards return to their pool once closing ends.
 */
#include "app/analytics/log_manager.h"
#include "app/game/game_manager.h"
#include "app/pools/pool_object_manager.h"
#include "app/resources/common_resource_manager.h"
#include "app/screens/ui_manager.h"
#include "app/screens/ui_screen.h"
#include "base/numbers.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "engine/audio/audio_manager.h"
#include "engine/text/label.h"
#include "engine/text/translations.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "meta/hangar/arsenal/arsenal_manager.h"
#include "meta/hangar/hangar_item_so.h"
#include "meta/hangar/screen/hangar_extra_power_btn.h"
#include "modes/endless/endless_data.h"
#include "modes/endless/endless_mode_so.h"
#include "modes/endless/endless_turrets_so.h"
#include "state/game_state_manager.h"
#include "store/catalogue/iap_currency_item_type.h"

namespace redoubt {

/// One turret of the endless hangar. Cash buys it experience, and tokens a whole level.
class HangarEndlessItem : public Component {
public:
    void Init(int turret) {
        index = turret;
        const HangarItemSO::BaseInfo& info = Turrets().TurretSos.at(index)->Info;
        icon->SetPicture(info.Image);
        _title->SetKey(info.Title);
        _cashButton->Clicked.Connect(this, &HangarEndlessItem::CashButtonClicked);
        _tokenButton->Clicked.Connect(this, &HangarEndlessItem::TokenButtonClicked);
        // The offer texts hold words that are already translated, so a change of language has to
        // build them again.
        Translations::LanguageChanged().Connect(this, [this] { Change(); });
        Change();
    }

    void Describe(Fields& fields) override {
        FIELDS(icon, _title, level, xp, fill, _cashButton, _tokenButton, cashButtonText, tokenButtonText);
    }

private:
    static const EndlessTurretsSO& Turrets() { return *CommonResourceManager::EndlessConfig()->weaponData; }

    // Rich text in two lines: the price with its currency sprite, then the gain in yellow. A price
    // of 50 reads "50x" and the sprite, with the gain below.
    static std::string Offer(int price, std::string_view sprite, const std::string& gain) {
        return Format("<size=100%>{0}<size=50%>x<size=120%><sprite=\"{1}\" index=0>\n<size=100%><color=#FFFF01>{2}",
                      price, sprite, gain);
    }

    // Draws the row from the record and refreshes both prices. It has to run after anything that
    // alters the turret's level or experience, or the next click would charge an outdated price.
    void Change() {
        const EndlessData& record = *GameStateManager::State->Endless;
        const int owned = record.hangarTurrets.at(index);
        const int gathered = record.turretsXp.at(index);
        const int needed = Turrets().NeededXp(index, owned);
        // Levels are stored from 0 but shown from 1, so a turret stored at 2 reads as level 3.
        level->SetNumber(owned + 1);
        xp->SetKey("ENDLESS_XP_OF", gathered, needed);
        fill->SetFill(Clamp01(static_cast<float>(gathered) / static_cast<float>(needed)));
        // This price also depends on the experience gathered, so a cash purchase can change it
        // too.
        tokenInt = Turrets().TokenPrice(index, owned, gathered);
        tokenButtonText->SetText(Offer(tokenInt, "TokenInEvent", Translations::Get("CHOAS_HANGAR_LEVEL_UP")));
        cashInt = Turrets().CashPrice(index, owned);
        cashButtonText->SetText(Offer(cashInt, "Money_Multiplayer", Format(Translations::Get("ENDLESS_XP"), cashInt)));
    }

    // Cash turns into experience one for one: a price of 200 adds 200. If the money falls short,
    // the shop opens for that price and nothing is spent.
    void CashButtonClicked() {
        if (GameManager::GetMoney() < cashInt)
            return UIManager::OpenMiniShop(IAPCurrencyItemType::EndlessCash, cashInt);
        LogManager::EndlessUpgradeCash(cashInt);
        GameManager::SpendMoney(cashInt, "Upgrade_Endless");
        GameStateManager::EndlessHangarAddXp(index, cashInt);
        // Comes last because it overwrites cashInt, which the log, the payment and the gain must
        // all share.
        Change();
    }

    void TokenButtonClicked() {
        // A negative price means that no level is for sale, so the click does nothing, not even
        // open the shop.
        if (tokenInt < 0) return;
        if (GameManager::GetToken() < tokenInt) return UIManager::OpenMiniShop(IAPCurrencyItemType::Token, tokenInt);
        LogManager::EndlessUpgradeToken(tokenInt);
        GameManager::SpendToken(tokenInt, "Upgrade_Endless");
        GameStateManager::EndlessHangarAddLevel(index);
        Change();
    }

    int index = 0;
    // Both prices are kept as last shown, so a click charges what the button says.
    int cashInt = 0;
    int tokenInt = 0;
    Ref<Image> icon;
    Ref<Label> _title;
    Ref<Label> level;
    Ref<Label> xp;
    Ref<Image> fill;
    Ref<Button> _cashButton;
    Ref<Button> _tokenButton;
    Ref<Label> cashButtonText;
    Ref<Label> tokenButtonText;
};

/// The endless mode's own hangar: a tab for its turrets, and one for its cards.
class UIHangarEndlessScreen : public UIScreen {
public:
    void Describe(Fields& fields) override {
        FIELDS(itemTemplate, upgrade, extraPower, _weaponsTab, _cardsTab, _backButton);
    }

    void OnCreated() override {
        // Each tab switches only its own panel, so swapping panels takes a change of both toggles.
        _weaponsTab->Changed.Connect(this, [this](bool isOn) { upgrade->SetActive(isOn); });
        _cardsTab->Changed.Connect(this, [this](bool isOn) { extraPower->SetActive(isOn); });
        _backButton->Clicked.Connect(this, [this] { Close(); });
    }

private:
    void Initialize() override {
        // Has to come before the rows are made, since their Init already reads the endless record.
        GameStateManager::AddEndless();
        const EndlessModeSO& config = *CommonResourceManager::EndlessConfig();
        // Clears the rows of an earlier build, which would otherwise stay beside the new ones.
        upgrade->DestroyChildren();
        // The position in TurretSos is also the turret's index in hangarTurrets and turretsXp, so
        // all three must keep the same order.
        for (int turret = 0; turret < SizeOf(config.weaponData->TurretSos); ++turret)
            itemTemplate.Create(upgrade)->Init(turret);
        for (const ConveyorModeHangarInfo& item : config.availableHangarItems) {
            const auto card =
                PoolObjectManager::GetObject<HangarExtraPowerBtn>(PoolIds::HANGAR_EXTRA_POWER_BTN, extraPower);
            card->Setup(item.hangarInfo, item.type);
            // Remembered so that closing can hand back exactly the cards taken here.
            pooledObjects.push_back(card->Host());
        }
        _weaponsTab->SetOn(true);
    }

    void OnCloseStarted() override {
        AudioManager::Play("RPG_Menu_Cancel_02");
        // The arsenal need not exist while this screen is open, hence the test.
        if (ArsenalManager::Instance) ArsenalManager::Instance->setUp();
    }

    void OnCloseFinished() override {
        // The exchange empties the list first, so a second call finds no card to return twice.
        for (const Ref<Object>& card : std::exchange(pooledObjects, {})) PoolObjectManager::BackToPool(card);
    }

    Template<HangarEndlessItem> itemTemplate;
    Ref<Object> upgrade;
    Ref<Object> extraPower;
    Ref<Toggle> _weaponsTab;
    Ref<Toggle> _cardsTab;
    Ref<Button> _backButton;
    std::vector<Ref<Object>> pooledObjects;
};

REGISTER_COMPONENT(HangarEndlessItem);
REGISTER_COMPONENT(UIHangarEndlessScreen);

}  // namespace redoubt
