/*
 * Gives the code one spelling for each pool name that it passes to PoolObjectManager. An id is a
 * lookup key and must equal the name of the pool's template; one that matches no registered pool
 * gets a warning in the log and an empty reference, not a compile error. To rename a pool, change
 * the string here together with the template's name. The constant's own name plays no part in the
 * lookup, and several differ from their string. Since these are plain character pointers, compare
 * them as strings: == between two pointers compares addresses.
 */
#pragma once

/// The pools that the code asks for by a fixed name. Board cells put theirs together from their kind and variant.
namespace redoubt::PoolIds {

constexpr const char* HANGAR_ITEM = "HangarItem";
// A pool apart from HangarItem: a copy goes back under the id it was made with, so the two do not
// mix.
constexpr const char* HANGAR_ITEM_LIGHT = "HangarItemLight";
constexpr const char* HANGAR_UPGRADE_BTN = "HangarUpgradeBtn";
constexpr const char* HANGAR_SUB_UPGRADE_BTN = "HangarSubUpgradeBtn";
constexpr const char* HANGAR_EXTRA_POWER_BTN = "HangarExtraPowerBtn";
constexpr const char* HANGAR_POWER_UP_ITEM = "HangarPowerUpItem";
constexpr const char* HANGAR_EXTRA_POWER_ITEM = "HangarExtraPowerItem";
constexpr const char* TILE_EXPLOSION_01 = "TileExplosion01";
constexpr const char* EMPTY_CELL = "EmptyCell";
constexpr const char* PURCHASE_SUCCESSFUL_DIALOG_EXTRA_POWER = "PurchaseSuccessfulDialogExtraPower";
constexpr const char* DAILY_REWARD_ITEM = "DailyRewardItem";
constexpr const char* CAMERA_MANAGER = "CameraManager";
constexpr const char* PERSONNEL_CARRIER = "PersonnelCarrier";
constexpr const char* POWERUP_GIFT = "PowerupGift";
constexpr const char* LEVEL_EDITOR_CELL_PICKER_TAB = "LevelEditorCellPickerTab";
constexpr const char* LEVEL_EDITOR_CELL_PICKER_TEMPLATE = "LevelEditorCellPickerTemplate";
constexpr const char* LEVEL_EDITOR_CELL_PICKER_PANEL = "LevelEditorCellPickerPanel";
constexpr const char* LEVEL_EDITOR_CELL_PICKER_PANEL_COLUMN = "LevelEditorCellPickerPanelColumn";
constexpr const char* LEVEL_EDITOR_EMPTY_UI = "LevelEditorEmptyUI";
// Spelled ToolBar in the string, with a capital B; the lookup needs that exact form.
constexpr const char* LEVEL_EDITOR_TOOLBAR_UI = "LevelEditorToolBarUI";
constexpr const char* LEVEL_EDITOR_OPTION_UI = "LevelEditorOptionUI";
constexpr const char* LEVEL_EDITOR_GIZMO = "LevelEditorGizmo";
constexpr const char* LEVEL_EDITOR_LAYER_UI = "LevelEditorLayerUI";
constexpr const char* LEVEL_EDITOR_WAYPOINT_UI = "LevelEditorWaypointUI";
constexpr const char* LEVEL_EDITOR_WAYPOINT = "LevelEditorWaypoint";
constexpr const char* LEVEL_EDITOR_WAYPOINT_SPOT = "LevelEditorWaypointSpot";
constexpr const char* LEVEL_EDITOR_HELICOPTER = "LevelEditorHelicopter";
constexpr const char* LEVEL_EDITOR_HELICOPTER_UI = "LevelEditorHelicopterUI";
constexpr const char* LEVEL_EDITOR_TUNNEL = "LevelEditorTunnel";
constexpr const char* LEVEL_EDITOR_BRIDGE = "LevelEditorBridge";
constexpr const char* LEVEL_EDITOR_TURRET_INFO = "LevelEditorTurretInfo";
// PowerUp here, but Powerup in POWERUP_GIFT: the two strings differ in case and cannot be built
// from one pattern.
constexpr const char* LEVEL_EDITOR_POWERUP_INFO = "LevelEditorPowerUpInfo";
constexpr const char* LEVEL_EDITOR_PIGGY_BANK_ITEM = "LevelEditorPiggyBankInfo";
constexpr const char* TOAST_OBJECT = "ToastObject";
constexpr const char* UI_EACH_FRIEND_INFO = "UIEachFriendInfo";
// The string puts Camera first, so look for CameraLevelPreview among the templates.
constexpr const char* LEVEL_PREVIEW_CAMERA = "CameraLevelPreview";
constexpr const char* LEVEL_EDITOR_ATTACK_INFO = "LevelEditorAttackInfo";
constexpr const char* LEVEL_EDITOR_WAVE_INFO = "LevelEditorWaveInfo";
constexpr const char* TUTORIAL_OVERLAY_BUTTON = "TutorialOverlayButton";
constexpr const char* TARGET_TEMPLATE = "TargetIcon";
constexpr const char* ALL_IN_ONE_OFFER_ITEM = "AllInOneOfferItem";
constexpr const char* MILESTONE_OFFER_ITEM = "MilestoneOfferItem";
constexpr const char* MILESTONE_OFFER_ITEM_NEXT = "MilestoneOfferItemNext";
constexpr const char* TURRET_HEALTH_BAR = "TurretHealthBar";
constexpr const char* TRAIN_LOCOMOTIVE = "TrainLocomotive";
constexpr const char* TRAIN_WAGON = "TrainWagon";
constexpr const char* TRAIN_PIN = "TrainPin";
constexpr const char* TRAIN_STATION_UI = "TrainStationUI";
constexpr const char* TRAIN_USERINFO_UI = "TrainUserinfoUI";
constexpr const char* TRAIN_FINAL_STATION_UI = "TrainFinalStationUI";
constexpr const char* POP_UP_PAGE_ICON = "PopUpPageIcon";
constexpr const char* DESTROYED_SPAWNER = "DestroyedSpawner";
constexpr const char* CHAIN = "Chain";
// The string carries a Sprite- prefix and the word Boss, neither of which is in the constant's
// name.
constexpr const char* DARK_TREE_RESTORED = "Sprite-DarkBossTreeRestored";
constexpr const char* GENERAL_POINTER = "GeneralPointer";

}  // namespace redoubt::PoolIds
