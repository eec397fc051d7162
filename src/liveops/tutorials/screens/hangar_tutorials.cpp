// The scripted walks through the hangar, for the players of the older tutorial branch.
#include "app/game/game_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/scenes/level_scene_manager.h"
#include "app/screens/popup_queue.h"
#include "app/screens/ui_manager.h"
#include "liveops/tutorials/screens/hot_spot_screen.h"
#include "meta/hangar/hangar_config_so.h"
#include "meta/hangar/screen/ui_hangar_screen.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"
#include "store/offers/offer_pack_manager.h"

namespace redoubt {

namespace {

void OpenHangar() {
    UIManager::Open(ScreenIds::UIHangarScreen);
}

UIHangarScreen& Hangar() {
    return *UIManager::GetOpenUI<UIHangarScreen>(ScreenIds::UIHangarScreen);
}

void RememberSeen(bool GameState::*flag) {
    (*GameStateManager::State).*flag = true;
    GameStateManager::Save();
}

}  // namespace

/// After the first victory: buys the machine gun's first improvement.
class HangarTutorialManager : public HotSpotScreen {
    void OnHotSpot(int step) override {
        if (step == 1) return OpenHangar();
        if (step == 2) return Hangar().PressFirstUpgradeBtn();
        Hangar().PressSecondSubUpgradeBtn();
        RememberSeen(&GameState::HangarTutorial);
        OfferPackManager::ShowBestOffer(OfferPackScreen::HangarTutorial);
    }
};

/// At the start of the third season: shows its new turret and power-up.
class HangarTutorialManager2 : public HotSpotScreen {
    void OnHotSpot(int step) override {
        if (step == 1) return OpenHangar();
        if (step == 2) return Hangar().PressAirCraftBtn();
        if (step == 3) return Hangar().PressPoweupBtn();
        Hangar().PressThirdUpgradeBtn();
        RememberSeen(&GameState::HangarTutorial2);
    }
};

/// Shows the anti-aircraft turret of an event's hangar.
class EventAntiAirCraftTutorial : public HotSpotScreen {
    void OnHotSpot(int step) override { step == 1 ? OpenHangar() : Hangar().PressEventAirCraftBtn(); }
};

/// Opens the hangar's walks when they are due, as the object that it is on appears.
class MenuHangarTutorial : public Component {
    void OnActivated() override { WhileActive(ShowDueTutorial()); }

    Task ShowDueTutorial() {
        co_await RealSeconds(0.3f);  // A new menu shows its map for a moment, before it chooses a page.
        co_await Until(PopupQueue::IsClearForLesson);
        if (GameRemoteConfig::IsTutorialBranchNew()) co_return;
        const GameState& player = *GameStateManager::State;
        if (!player.HangarTutorial && IsAt(0, 1)) Open(ScreenIds::HangarTutorialManager);
        if (!player.HangarTutorial2 && IsAt(2, 0)) Open(ScreenIds::HangarTutorialManager2);
    }

    static bool IsAt(int season, int passedLevels) {
        return GameManager::CurrentSeason() == season &&
               GameProgressManager::GetSeasonLevelPassedCount(season) == passedLevels;
    }

    static void Open(ScreenIds id) {
        if (!UIManager::IsShowingUI(id)) UIManager::Open(id, ScreenLocationTypes::Tutorial);
    }
};

/// On an event's hangar button: the first time in a run that it shows, and the event's hangar sells the anti-aircraft
/// gun, it opens that gun's walk. The walk keeps no record, so it may come again in a later run.
class EventHangarTutorial : public Component {
    void OnActivated() override { WhileActive(ShowWhenDue()); }

    Task ShowWhenDue() {
        co_await RealSeconds(0.3f);  // The event screen settles on its event first.
        co_await Until(PopupQueue::IsClearForLesson);
        if (shownThisRun || GameRemoteConfig::IsTutorialBranchNew() || !SellsAntiAircraft()) co_return;
        shownThisRun = true;
        UIManager::Open(ScreenIds::EventAntiAirCraftTutorial, ScreenLocationTypes::Tutorial);
    }

    static bool SellsAntiAircraft() {
        const Asset<HangarConfigSO> hangar = LevelSceneManager::GetCurrentHangarInfo();
        return hangar && std::ranges::any_of(hangar->Turrets, [](const EachHangarItem& item) {
                   return item.Config && item.Config->Name() == "AntiAircraft";
               });
    }

    static inline bool shownThisRun = false;
};

REGISTER_COMPONENT(HangarTutorialManager);
REGISTER_COMPONENT(EventHangarTutorial);
REGISTER_COMPONENT(HangarTutorialManager2);
REGISTER_COMPONENT(EventAntiAirCraftTutorial);
REGISTER_COMPONENT(MenuHangarTutorial);

}  // namespace redoubt
