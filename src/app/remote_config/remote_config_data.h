/*
 * Declares the remote keys as objects whose constructors record their defaults in one shared
 * table, which GameRemoteConfig::Init later hands to RemoteValues. Declaring a key here is
 * therefore enough to register it, and inline keeps it a single object however many files include
 * the header. The alias chosen for a key decides how its remote value is read: as text, flag,
 * whole number or fraction. The quoted name is what the value is looked up by, so changing it cuts
 * the key off from values set under the old one.
 */
#pragma once

#include "app/remote_config/remote_key.h"

/// Every remote key with its built-in default. A third value is what the key answers before the backend is ready, where
/// that differs. Only `GameRemoteConfig` reads these.
namespace redoubt::RemoteConfigData {

using Text = RemoteKey<std::string>;
using Flag = RemoteKey<bool>;
using Int = RemoteKey<int>;
using Long = RemoteKey<int64_t>;
using Float = RemoteKey<float>;

// The adjacent pieces join into one JSON document, and the three braces at the end close the last
// power, SeasonConfig and the document. It must stay readable as an ExtraPowerRemoteConfig,
// because it is also the fallback when the remote text cannot be parsed, and an error in the
// fallback is not caught there.
constexpr char kExtraPowerPrices[] = R"({"SeasonConfig":{)"
                                     R"("ObstacleKillerExtraPower":{"PriceType":1,"Price":30},)"
                                     R"("FireExtraPower":{"PriceType":1,"Price":70},)"
                                     R"("FreezeExtraPower":{"PriceType":1,"Price":90},)"
                                     R"("ChangeTowerExtraPower":{"PriceType":1,"Price":80},)"
                                     R"("ExoergicExtraPower":{"PriceType":1,"Price":60}}})";

inline const Text VARIANT{"variant", ""};
inline const Text STORE_BRANCH{"store_branch", "default"};
// Empty before the backend is ready, which counts as the main branch and keeps daily rewards off.
// After that the built-in "on" enables them, as would any other text except "default".
inline const Text DAILYREWARDS_BRANCH{"dailyrewards_branch", "on", ""};
inline const Text LEVEL_BRANCH{"level_branch", "default"};
// The word "default" is not JSON, and the level parser takes it as a document without entries, so
// no level is overridden.
inline const Text LEVELS{"levels", "default", ""};
inline const Text STOREUI_BRANCH{"store_ui", "on"};
inline const Text TUTORIAL_BRANCH{"tutorials", "default"};
inline const Int INTER_WAVE_INTERVAL{"interstitial_wave_interval", 0};
inline const Int INTER_TIME_INTERVAL{"interstitial_time_interval", 120};
inline const Text WAVE_INTER_DIALOG{"wave_interstitial_dialog", "dont_show"};
inline const Text PACKS_BRANCH{"packs_branch", "default"};
inline const Text EXTRA_POWER{"extra_power", kExtraPowerPrices};
inline const Text EVENT_BRANCH{"event_branch", "default"};
inline const Text EVENT_DATA{"event_data", ""};
// A JSON list in a single text, so a remote value replaces all six names and does not add to them.
inline const Text ADS_ON_OFF{"ads_on_off", R"(["Revive","Balloon","Powerup","BonusCash","DailyOffer","AdvChest"])"};
inline const Float LEVEL_TOKEN_REWARD_X{"level_token_reward_x", 1.0f};
inline const Text FORCE_UPDATE{"force_update", "1,1,35"};
// Empty means no records, and GetForceVersion then answers version "1" for every store.
inline const Text FORCE_UPDATE_V2{"force_update_v2", ""};
inline const Flag STORY{"story", true};
inline const Flag DOUBLE_STARTER_PACK{"double_starter_pack", false};
inline const Int CONVEYOR_SPAWN_CARD_TIMER{"conveyor_spawn_card_timer", 14};
inline const Text CONVEYOR_LIVEOPS_NAME{"conveyor_liveops_name", "Classic"};
inline const Flag CONVEYOR_LIVEOPS_ANIMATION{"conveyor_liveops_animation", false};
inline const Text AD_PROVIDER_NAME{"ad_provider_name", "max"};
inline const Text R_AD_PROVIDER_NAME{"r_ad_provider_name", "max"};
// Handed out without a suffix, so a caller sees an empty text before the backend is ready and
// "default" afterwards.
inline const Text THEME_BRANCH{"theme_branch", "default", ""};
inline const Text Duel_BRANCH{"duel_branch", "default"};
inline const Text SUPPORT_DESK_APP_ID{"support_desk_app_id", "redoubt_platform_20250106120000000-3f9c1b7e5a2d804"};
inline const Text SUPPORT_DESK_DOMAIN{"support_desk_domain", "redoubt.support.example.org"};
inline const Text SUPPORT_NAME{"support_name", "help"};
inline const Text MINIMUM_UPGRADE_WARNING{"minimum_upgrade_warning", "on"};
inline const Text UPGRADE_LEGENDARY_WITH_CASH{"upgrade_legendary_with_cash", "off"};
// This text is itself the answer of GetNotifsKeys, which reads the default and not the remote
// value. An edit here takes effect; a remote one does not.
inline const Text NOTIFS_KEYS{"notifs_Keys", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"};
inline const Text OFFER_PACK_TOOLTIP{"offer_pack_tooltip", "on"};
inline const Text VIP_PASS{"vip_pass", "on"};
// Also the replacement for a remote name with characters that are not allowed, so it has to pass
// IsPlainName itself.
inline const Text LEVELS_BRANCH{"levels_branch", "Default"};
// A sale needs both a start, in seconds since the Unix epoch, and a duration in hours. A start of
// 1700000000 with 48 hours ends at 1700172800. With both left at 0, start and end coincide and the
// sale never runs; the other offers below follow the same scheme.
inline const Long TIMED_SALE_PACKS_STARTDATE{"timed_sale_packs_startdate", 0};
inline const Int TIMED_SALE_PACKS_DURATION{"timed_sale_packs_duration", 0};
inline const Int TIMED_SALE_PACKS_SKIN{"timed_sale_packs_skin", 0};
inline const Text TIMED_SALE_PACKS_PRODUCTS{"timed_sale_packs_products",
                                            "timed_sale_pack,timed_sale_pack_2,timed_sale_pack_3"};
inline const Text MAIN_OFFER_PACKS{"main_offer_packs", "on"};
inline const Text INFLATION{"inflation", "default"};
inline const Int VIP_DISCOUNT{"vip_discount", 0};
inline const Long VIP_DISCOUNT_STARTDATE{"vip_discount_startdate", 0};
inline const Int VIP_DISCOUNT_DURATION{"vip_discount_duration", 0};
inline const Int VIP_DISCOUNT_SKIN{"vip_discount_skin", 0};
// One number for each currency pack, by position. The soft and hard lists share the single
// currency window below.
inline const Text SOFT_CURRENCY_DISCOUNT{"soft_currency_discount", "0,0,0,0,0,0"};
inline const Text HARD_CURRENCY_DISCOUNT{"hard_currency_discount", "0,0,0,0,0,0"};
inline const Long CURRENCY_DISCOUNT_STARTDATE{"currency_discount_startdate", 0};
inline const Int CURRENCY_DISCOUNT_DURATION{"currency_discount_duration", 0};
inline const Int CURRENCY_DISCOUNT_SKIN{"currency_discount_skin", 0};
inline const Int NO_ADS_DISCOUNT{"no_ads_discount", 0};
inline const Long NO_ADS_DISCOUNT_STARTDATE{"no_ads_discount_startdate", 0};
inline const Int NO_ADS_DISCOUNT_DURATION{"no_ads_discount_duration", 0};
inline const Int NO_ADS_DISCOUNT_SKIN{"no_ads_discount_skin", 0};
inline const Int POWER_UP_COOL_DOWN_AD_COUNT{"Power_Up_CoolDown_Ad_Count", 3};
inline const Flag SEASON4_WELCOME_POPUP{"Season4_Welcome_Popup", true};
inline const Int DAILY_REWARD_NOTIF_TIME{"daily_reward_notif_time", 1440};
inline const Flag TOKEN_ADD_TOWER_ENABLE{"Token_Add_Tower_Enable", true};
inline const Float TOKEN_ADD_TOWER_COOL_DOWN{"Token_Add_Tower_Cool_Down", 180.0f};
inline const Int TOKEN_ADD_TOWER_COUNT_PER_GAME{"Token_Add_Tower_Count_Per_Game", 3};
// Cast straight to AddTowerTypes, so renumbering that enum changes what a value already set
// remotely selects.
inline const Int TOKEN_ADD_TOWER_TYPE{"Token_Add_Tower_Type", 0};
inline const Text LEADERBOARD{"leaderboard", "on"};
inline const Int UNLOCK_SEASON_STAR_COUNT{"Unlock_Season_Star_Count", 45};
inline const Flag CONVEYOR_MODE_ACTIVE_STATE{"Conveyor_Mode_Active_State", false};
inline const Flag ENDLESS_MODE_ACTIVE_STATE{"Endless_Mode_Active_State", true};
inline const Flag TRAIN_MODE_ACTIVE_STATE{"Train_Mode_Active_State", true};
inline const Flag SESSION_RECORDER_ACTIVE_STATE{"SessionRecorder_Active_State", false};
inline const Text SESSION_RECORDER_ACTIVE_MISSION{"SessionRecorder_Active_Mission", ""};
inline const Long ALL_IN_ONE_OFFER_STARTDATE{"all_in_one_offer_startdate", 0};
inline const Int ALL_IN_ONE_OFFER_DURATION{"all_in_one_offer_duration", 0};
inline const Text ALL_IN_ONE_OFFER_PRODUCTS{
    "all_in_one_offer_products", "all_in_one_offer_4,all_in_one_offer_1,all_in_one_offer_2,all_in_one_offer_3"};
inline const Int ALL_IN_ONE_OFFER_SKIN{"all_in_one_offer_skin", 0};
inline const Int MILESTONE_OFFER_ID{"milestone_offer_id", 0};
inline const Long MILESTONE_OFFER_STARTDATE{"milestone_offer_startdate", 0};
inline const Int MILESTONE_OFFER_DURATION{"milestone_offer_duration", 0};
// A JSON list of items, unlike the comma lists of the pack sales; empty gives an offer without
// items.
inline const Text MILESTONE_OFFER_PRODUCTS{"milestone_offer_products", ""};
inline const Int MILESTONE_SKIN{"milestone_skin", 6};
inline const Flag AD_CHEST_POPUP{"ad_chest_popup", true};
inline const Flag DAILY_REWARD_POPUP{"daily_reward_popup", true};
inline const Int CONVEYORMODE_REFRESH_HARDCURRENCY{"conveyormode_refresh_hardcurrency", 10};
inline const Int CONVEYORMODE_REFRESH_VIDEOCOUNT{"conveyormode_refresh_videocount", 3};
inline const Flag SHOP_HANGAR_BUTTON_CHANGE{"shop_hangar_button_change", true};
/// Off sends the player to the older, three-tab store and its shortfall notice.
inline const Flag NEW_STORE{"new_store", true};
inline const Int ENDLESS_MAX_TURRETS{"endless_max_turrets", 50};
inline const Int CONVEYOR_FIRST_REWARD_AMOUNT{"conveyor_first_reward_amount", 0};
inline const Int CONVEYOR_REWARD_AMOUNT{"conveyor_reward_amount", 0};
inline const Int CONVEYOR_REWARD_COUNT{"conveyor_reward_count", 0};
// Can only switch the level change on: ChangeLevels does not read it when its caller already asks
// for the change.
inline const Flag NEW_MAP_THEME{"new-map-theme", false};
inline const Int CONVEYOR_LIVEOPS_LOGIC{"conveyor_liveops_logic", 1};
// Empty gives a default-built record without a parse or a warning; the popular product key below
// works the same way.
inline const Text FIRST_PURCHASE_CONFIG{"firstPurchaseConfig", ""};
inline const Text POPULAR_PRODUCT_CONFIG{"popularProductConfig", ""};
inline const Flag PIGGYBANK_MODE_ACTIVE_STATE{"piggybank_mode_active_state", true};
inline const Flag VERIFYTURRET_ACTIVE_STATE{"verifyturret_active_state", false};
inline const Flag SEPARATE_BTN_SPEED_ACTIVE_STATE{"separateBtnSpeed_active_state", false};
// Read only while the saved state has no seasons, so changing it later does not affect players who
// already have one.
inline const Flag CHANGE_SEASONS{"change_seasons", false};
inline const Flag CHANGE_UX_SHOPITEMS{"change_ux_shop_items", false};

}  // namespace redoubt::RemoteConfigData
