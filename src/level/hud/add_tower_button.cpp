/*
 * Offers a random turret in the middle of a match and carries the purchase from payment to
 * placement. A click pays with tokens and a finished video pays by itself; both paths end in
 * ShowAddTurret, which stops the clock, draws a turret and puts up its markers. OnPlaced then lets
 * the clock run again. The use count lives in the level's config and drives the price, the limit
 * and the kind of payment, so RefreshUI has to follow each change of it. Tick runs the cool-down
 * down and keeps the display current.
 */
#include <vector>

#include "app/analytics/log_keys.h"
#include "app/analytics/log_manager.h"
#include "app/events/event_keys.h"
#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/scenes/level_scene_manager.h"
#include "app/screens/ui_manager.h"
#include "app/toasts/toast_manager.h"
#include "app/utilities/utilities.h"
#include "base/format.h"
#include "combat/markers/turret_pointer.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_pool.h"
#include "combat/turrets/turret_so.h"
#include "combat/turrets/turrets_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/random.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "level/clock/frame_dependent.h"
#include "level/clock/tickmanager.h"
#include "level/hud/add_tower_types.h"
#include "level/match/level_manager.h"
#include "liveops/events/live_ops_data_manager.h"
#include "modes/conveyor/belt/card_tools.h"
#include "records/level_data.h"
#include "store/ads/ad_manager.h"
#include "store/ads/adv_reward_button.h"
#include "store/catalogue/iap_currency_item_type.h"

namespace redoubt {

namespace {

/// Sells one of the level's turrets, drawn at random, for tokens or an advertisement. The match waits until it is
/// placed. Each use raises the price and starts a cool-down, and a level allows only a few.
class AddTowerButton : public FrameDependent {
public:
    void Describe(Fields& fields) override {
        FIELDS(_addTowerButtonObj, _timerFillerImage, _buyRandomTurretButton, _advRewardButton, _countLabel,
               _tokenPriceLabel, _totalTokenLabel, ConveyorPlace, _addTowerWithToken, _addTowerWithVideo, _animator);
    }

    void OnCreated() override {
        _buyRandomTurretButton->Clicked.Connect(this, &AddTowerButton::OnAddTowerButtonClicked);
    }

    void OnActivated() override {
        FrameDependent::OnActivated();
        _isActive = IsOffered();
        _addTowerButtonObj->SetActive(_isActive);
        // Without an offer nothing is subscribed or loaded, and Tick stops at the same flag.
        if (!_isActive) return;
        EventManager::SubscribeWhileActive(EventKeys::ON_TOKEN_CHANGED, this, &AddTowerButton::RefreshTotalTokenLabel);
        EventManager::SubscribeWhileActive(EventKeys::ON_SAVED_WAVE_APPLIED, this, &AddTowerButton::RefreshUI);
        if (GameManager::CurrentContentMode() == ContentMode::ConveyorBelt)
            _addTowerButtonObj->SetParent(ConveyorPlace);
        _basePrice = LevelSceneManager::AddTowerBasePrice();
        _maxUsageCount = GameRemoteConfig::GetTokenAddTowerCountPerGame();
        _addTowerType = GameRemoteConfig::GetTokenAddTowerType();
        _activateTime = Utilities::ExactTicks(GameRemoteConfig::GetTokenAddTowerCooldown());
        // Comes after the four settings above, because the price, the limit and the choice between
        // token and video are all worked out from them.
        RefreshUI();
    }

    void OnDeactivated() override {
        FrameDependent::OnDeactivated();
        // Gives up the hold that ShowAddTurret takes, in case the button goes while a turret still
        // waits for its cell.
        Tickmanager::SetAdditionalPlaybackSpeed(kPlacing, 1);
    }

    void Tick() override {
        if (!_isActive) return;
        // The first test keeps a finished countdown from firing again, so "Ready" is triggered
        // once per cool-down. The count is a float and may step past zero, as from 0.5 to -0.5,
        // hence the comparison with <=.
        if (_countDown > 0 && --_countDown <= 0) _animator->Trigger("Ready");
        // Runs on ticks without a cool-down too, since a cell that fills up or comes free also
        // changes whether the video button may be pressed.
        ShowCoolDown();
    }

private:
    static constexpr int kFirstLevel = 5;
    static constexpr int kPriceStep = 10;
    static constexpr const char* kPlacing = "AddTower";
    static constexpr const char* kShopping = "OpenMiniShop";

    // The level number is tested first, so levels 1 to 4 go without the button whatever the
    // settings say. After that the remote setting decides outside a live event, and the event's
    // own data decides inside one.
    static bool IsOffered() {
        if (LevelSceneManager::GetCurrentLevelNumber() < kFirstLevel) return false;
        if (!GameManager::IsInLiveEvent()) return GameRemoteConfig::GetTokenAddTowerEnable();
        // A station of the train race has no event to ask.
        return GameManager::MainMode != MainMode::Train && LiveOpsDataManager::GetCurrentData().hasAddTower;
    }

    // Returns a reference into the level's config, so the increment in ShowAddTurret is stored
    // there and not in this component.
    static int& UsedCount() { return LevelManager::Instance->Config->AddTowerUsedCount; }
    // With a base price of 50 and two uses behind it, the next turret costs 50 + 2 * 10 = 70.
    int TokenNeeded() const { return _basePrice + UsedCount() * kPriceStep; }

    static std::vector<TurretID> Candidates() {
        std::vector<TurretID> allowed;
        for (const LimitationInfo& turret : LevelManager::Instance->Config->Turrets) {
            // Entries with an upgrade of 0 stay out of the draw. If nothing else is listed the
            // result is empty, and CanPlace then refuses the sale.
            if (turret.Upgrade != 0) allowed.push_back(turret.TurretID);
        }
        return allowed;
    }

    /// Without a turret to give and a cell to put it on, the match would wait for ever.
    static bool CanPlace() { return !Candidates().empty() && TurretPointerGroup::HasFreeCell(); }

    // Two separate locks: the cool-down, and the markers of a turret not yet placed. With a
    // cool-down of zero only the second one holds back another purchase.
    bool IsReady() const { return _countDown <= 0 && !_turretPointer; }

    void RefreshUI() {
        // Under Both, the first turret of the level is paid for with a video and later ones with
        // tokens.
        const bool isVideo =
            _addTowerType == AddTowerTypes::Video || (_addTowerType == AddTowerTypes::Both && UsedCount() == 0);
        // With a limit of 3 the button stays through the third purchase and goes once the count
        // reads 3.
        _addTowerButtonObj->SetActive(UsedCount() < _maxUsageCount);
        _addTowerWithToken->SetActive(!isVideo);
        _addTowerWithVideo->SetActive(isVideo);
        RefreshTotalTokenLabel();
        _tokenPriceLabel->SetText(Format("-{0}", TokenNeeded()));
        _countLabel->SetText(Format("{0} / {1}", UsedCount(), _maxUsageCount));
        if (isVideo)
            _advRewardButton->Initialize([this](bool watched) { OnVideoFinished(watched); }, "AddTowerWithVideo",
                                         false);
        // Must follow the switch between token and video above, because it looks at whether the
        // video part is active.
        ShowCoolDown();
    }

    void RefreshTotalTokenLabel() { _totalTokenLabel->SetNumber(GameManager::GetToken()); }

    void ShowCoolDown() {
        // The share of the cool-down still to run: 150 ticks left of 600 fill a quarter. The test
        // also keeps a cool-down of zero from becoming a divisor.
        _timerFillerImage->SetFill(_countDown > 0 ? _countDown / _activateTime : 0);
        if (!_addTowerWithVideo->IsActive()) return;
        // The video button is disabled ahead of time, while the token button stays pressable and
        // is checked on the click.
        IsReady() && CanPlace() ? _advRewardButton->Activate() : _advRewardButton->Deactivate();
    }

    void OnAddTowerButtonClicked() {
        // A click during the cool-down or a placement is dropped silently. The room test comes
        // second, so its toast appears only when the button is otherwise ready.
        if (!IsReady() || !RequireRoom()) return;
        if (GameManager::GetToken() < TokenNeeded()) {
            Tickmanager::SetAdditionalPlaybackSpeed(kShopping, 0);
            // Nothing is bought on this path. Closing the shop only releases the clock, and the
            // player has to press the button again.
            return UIManager::OpenMiniShop(IAPCurrencyItemType::Token, TokenNeeded(), OnClose);
        }
        // The price is taken before ShowAddTurret raises the use count; afterwards it would be 10
        // higher.
        GameManager::SpendToken(TokenNeeded(), "AddTower");
        ShowAddTurret(false);
    }

    static bool RequireRoom() {
        if (CanPlace()) return true;
        ToastManager::ShowLocalizedToast("ADD_TOWER_NO_ROOM");
        return false;
    }

    static void OnClose() { Tickmanager::SetAdditionalPlaybackSpeed(kShopping, 1); }

    void OnVideoFinished(bool watched) {
        // The room test is repeated here because ShowAddTurret relies on a candidate to draw and a
        // free cell to put it on.
        if (watched && RequireRoom()) ShowAddTurret(true);
        // The next advertisement is prepared even if this one was broken off.
        AdManager::PrepareRewarded();
    }

    // Callers must have settled the payment and passed CanPlace, since nothing is checked from
    // here on.
    void ShowAddTurret(bool isWithVideo) {
        LogManager::LogAddTower(LogKeys::ADD_TOWER_USED);
        ++UsedCount();
        _countDown = _activateTime;
        Tickmanager::SetAdditionalPlaybackSpeed(kPlacing, 0);
        const std::vector<TurretID> candidates = Candidates();
        const Asset<TurretSO> turret = TurretsManager::GetTurret(Random::Game().Pick(candidates));

        CardTools::PutAway(_turretPointer);
        const Ref<TurretPointerGroup> markers = turret->PointerTemplate.Create();
        // The kind of payment travels inside the callback, because the turret it has to be noted
        // on is only there once the player has placed it.
        markers->Init(turret, [this, isWithVideo] { OnPlaced(isWithVideo); });
        _turretPointer = &markers->Host();
        // Comes last so that it sees the raised count, the full cool-down and the new markers: the
        // price goes up, Both changes over to tokens, and a video button is disabled.
        RefreshUI();
    }

    void OnPlaced(bool isWithVideo) {
        if (isWithVideo) TurretPool::LastTurret->AddWithVideo();
        Tickmanager::SetAdditionalPlaybackSpeed(kPlacing, 1);
        CardTools::PutAway(_turretPointer);
    }

    Ref<Object> _addTowerButtonObj;
    Ref<Image> _timerFillerImage;
    Ref<Button> _buyRandomTurretButton;
    Ref<AdvRewardButton> _advRewardButton;
    Ref<Label> _countLabel;
    Ref<Label> _tokenPriceLabel;
    Ref<Label> _totalTokenLabel;
    Ref<Object> ConveyorPlace;
    Ref<Object> _addTowerWithToken;
    Ref<Object> _addTowerWithVideo;
    Ref<Animator> _animator;

    bool _isActive = false;
    AddTowerTypes _addTowerType = AddTowerTypes::Token;
    int _basePrice = 0;
    int _maxUsageCount = 0;
    /// The whole cool-down and what is left of it, in ticks.
    float _activateTime = 0;
    float _countDown = 0;
    /// The markers of the turret that waits to be placed.
    Ref<Object> _turretPointer;
};

REGISTER_COMPONENT(AddTowerButton);

}  // namespace

}  // namespace redoubt
