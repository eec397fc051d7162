#pragma once

#include "base/named_enum.h"

namespace redoubt {

// clang-format off
/// Every screen and dialog. The name is also that of its template in data/screens/, and the page name in analytics.
NAMED_ENUM(ScreenIds,
    UISplashScreen = 0,
    UIMainMenu = 1,
    UIPauseMenu = 2,
    UIPackPopUp = 3,
    UITutorialScreen = 4,
    UIStorySequenceLevel = 5,
    UILoadingScreen = 6,
    EventAntiAirCraftTutorial = 7,
    HangarTutorialManager = 8,
    HangarTutorialManager2 = 9,
    SaveWaveTutorial = 10,
    SeasonTutorial = 11,
    UILevelSummaryPopUp = 12,
    UIHangarScreen = 13,
    UIShopDialogPopUp = 14,
    UIDeliveryDialogPopUp = 15,
    UIBasicDialogPopUp = 16,
    UIFreeSaveWaveDialogPopUp = 17,
    UIPrivacyPolicyScreen = 18,
    UIGameOverBannerEventScreen = 19,
    UIGameOverBannerScreen = 20,
    UIGameOverBannerConveyorBeltScreen = 21,
    UINormalVictoryScreen = 22,
    UIVipPassVictoryScreen = 23,
    UIConveyorBeltVictoryScreen = 24,
    UIEventVictoryScreen = 25,
    UIPiggyBankDialogPopUp = 26,
    UIForceUpdatePopUp = 27,
    UIForceUpdateRewardDialogPopUp = 28,
    UIEndEventDialogPopUp = 29,
    UIPurchaseSuccessfulDialogPopUp = 30,
    UIPurchaseSuccessfulDialogLegacyPopUp = 31,
    UIStoreV1 = 32,
    UIStoreV2 = 33,
    UIMiniShopDialogPopUp = 34,
    UILoadSavedGameDialogPopUp = 35,
    UILoadStoredWaveDialogPopUp = 36,
    UISaveWaveDialogPopUp = 37,
    UIRateDialogPopUp = 38,
    UIBatteryDialogPopUp = 39,
    UIMiniHangar = 41,
    UITimedSalePacksDialog = 42,
    UIExitGameDialogPopUp = 43,
    UIRechargePowerupDialog = 44,
    UIPackPopUp_2 = 45,
    UILoadingDialogPopUp = 46,
    UIProfileScreen = 47,
    UIInviteFriends = 48,
    UILanguageSelectScreen = 49,
    UISeason4WelcomePopup = 50,
    UISetting = 51,
    UILeaderboard = 52,
    UIHangarEndlessScreen = 53,
    UIGameOverBannerEndlessScreen = 54,
    AllInOneOffers = 56,
    SimpleCover = 57,
    DailyReward = 58,
    AdChest = 59,
    MilestoneOffer = 60,
    UITrainMenu = 61,
    UITrainMap = 62,
    UITrainEnd = 63,
    UITrainVictoryScreen = 64,
    UITicketDialogPopUp = 65,
    TrainSearchPopup = 66,
    UIGameOverBannerConveyorModeScreen = 67,
    UIConveyorModeVictoryScreen = 68,
    ClearDataUser = 69,
    UIConveyorRewardPopup = 70,
    UINewPiggyBankDialogPopUp = 300,
    UISandboxCheckout = 350,
    SimpleInfo = 400,
    UIPackStarterPopUp_2 = 401,
    NewGameMode = 402);
// clang-format on

/// The layers that a screen can be opened in. Their order on the display is that of their parents in the boot scene.
NAMED_ENUM(ScreenLocationTypes, Main, PopUp, Tutorial, Loading, Splash, Story, Toast, ForceUpdate, Purchase);

/// The pages of the main menu, one for each mode.
NAMED_ENUM(MainMenuScreenIds, Train, Campaign, Endless, Conveyor);

}  // namespace redoubt
