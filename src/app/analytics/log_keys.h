/*
 * Fixes the texts that name analytics events and their parameters, so that code refers to a
 * constant and a mistyped name fails to compile instead of reaching a dashboard. An event name
 * converts to the `std::string_view` key that `IAnalytics::LogEvent` takes, and a parameter name
 * to the first `std::string` of a pair in `EventParameters`. The two namespaces keep the
 * vocabularies apart, but both hold plain character arrays, so the compiler does not notice a
 * parameter name passed as an event. A constant may be renamed freely along with its uses, while a
 * changed text is a different name to whoever receives it.
 */
#pragma once

// The vocabulary of analytics. Dashboards know these texts as they are, odd spellings and blanks included.

/// Names of events.
namespace redoubt::LogKeys {

constexpr char LOSE[] = "lose";
// Hyphens here, underscores in most of the others: the separator is part of the name, so
// "lose-event" and "lose_event" would be counted as two events.
constexpr char LOSE_EVENT[] = "lose-event";
constexpr char LOSE_CONVEYOR_BELT[] = "lose-conveyor-belt";
constexpr char WIN_CONVEYOR_BELT[] = "win-conveyor-belt";
// Shares its text with `VICTORY_TRAIN_LEVEL`, so reports under either constant arrive as one
// event, and only their parameters can tell them apart.
constexpr char VICTORY_CONVEYOR_LEVEL[] = "Victory_Conveyor_Level";
constexpr char RCT_VICTORY_V2[] = "rct_victory_v2";
constexpr char RCT_VICTORY_V1[] = "rct_victory_v1";
constexpr char WIN[] = "win";
constexpr char FORCE_UPDATE_CLICK[] = "force_update_click";
constexpr char NOTICE_UPDATE_CLICK[] = "notice_update_click";
constexpr char FORCE_UPDATE[] = "force_update";
constexpr char SHOP[] = "shop";
constexpr char RCT_OPEN_NEW_STORE[] = "rct_open_new_store";
constexpr char RCT_OPEN_OLD_STORE[] = "rct_open_old_store";
constexpr char CLOSE_GAME[] = "close_game";
constexpr char RESTART[] = "restart";
constexpr char LEAVE[] = "leave";
constexpr char RECHARGE_POWERUP[] = "recharge_powerup";
constexpr char ENDLESS_ENDED[] = "endless_ended";
constexpr char LEVEL_VICTORY[] = "level_victory";
constexpr char BALLON_AD[] = "ballon_ad";
constexpr char ENTER_LEVEL[] = "enter_level";
constexpr char CONVEYOR_LIVEOPS_MILESTONE[] = "conveyor_liveops_milestone";
constexpr char PLAY_LEVEL[] = "play_level";
constexpr char PLAY_CONVEYOR_LIVEOPS[] = "play_conveyor_liveops";
constexpr char GAME_OVER[] = "game_over";
constexpr char LOAD_WAVE[] = "load_wave";
constexpr char RESET_LEVEL[] = "reset_level";
constexpr char SAVE_WAVE[] = "save_wave";
constexpr char EXIT_LEVEL[] = "exit_level";
constexpr char QUIT_LEVEL[] = "quit_level";
constexpr char ENTER_EVENT[] = "enter_event";
constexpr char EVENT_MILESTONE[] = "event_milestone";
constexpr char REWARDED_AD[] = "rewarded_ad";
constexpr char INTER_AD[] = "inter_ad";
constexpr char USE_EXTRA_POWER[] = "use_extra_power";
constexpr char READ_STORY[] = "read_story";
constexpr char PURCHASE_COUNT[] = "purchase_count";
constexpr char LOSE_DUEL[] = "lose_duel";
constexpr char ENTER_DUEL[] = "enter_duel";
constexpr char DUEL_PLAY_STYLE[] = "duel_play_style";
constexpr char ENTER_CONVEYOR_MENU[] = "Enter_Conveyor_Menu";
constexpr char ENTER_HOLLOWEEN_MENU[] = "Enter_Holloween_Menu";
// Differs from `CONVEYOR_LIVEOPS_MILESTONE` and `EVENT_MILESTONE` in its text as well as its
// constant, so the three are counted separately.
constexpr char CONVEYOR_MILESTONE[] = "Conveyor_Milestone";
constexpr char AD_CHEST_CLAIMED[] = "AdChestClaimed";
constexpr char ENTER_CONVEYOR_LEVEL[] = "Enter_Conveyor_Level";
constexpr char SEASON_FINISHED[] = "season_finished";
constexpr char SEASON_FULL_STAR[] = "season_full_star";
constexpr char FIRST_PURCHASE[] = "first_purchase";
constexpr char REVIVE[] = "revive";
constexpr char PAGE_NAME[] = "page_name";
// The constant says page but the text does not: a search for what a dashboard shows must look for
// "upgrade".
constexpr char UPGRADE_PAGE[] = "upgrade";
constexpr char ON_REMOVE_FRIEND[] = "OnRemoveFriend";
constexpr char CHANGE_FRIENDSHIP_STATE[] = "ChangeFriendshipState";
constexpr char REGISTER_REFERRAL_CODE[] = "RegisterReferralCode";
constexpr char SEND_FRIENDSHIP_REQUEST[] = "SendFriendshipRequest";
constexpr char PROFILE_CHANGE[] = "ProfileChange";
constexpr char SET_REFERRAL_REWARD[] = "SetReferralReward";
constexpr char PUSH_NOTIFICATION[] = "PushNotification";
constexpr char LOCAL_NOTIFICATION[] = "LocalNotification";
constexpr char CLICK_INSTAGRAM_LINK[] = "clickInstagramLink";
constexpr char CLICK_YOUTUBE_LINK[] = "clickYoutubeLink";
constexpr char DEEP_LINK[] = "DeepLink";
constexpr char SKIP_TUTORIAL[] = "SkipTutorial";
constexpr char TUTORIAL_STEP[] = "TutorialStep";
// The blank at the end belongs to the name: as a `std::string_view` it has 13 characters, not 12,
// and trimming it would give another event.
constexpr char ADD_TOWER_USED[] = "AddTowerUsed ";
constexpr char VICTORY_TRAIN_LEVEL[] = "Victory_Conveyor_Level";
constexpr char DELIVERY_AD[] = "delivery_ad";
constexpr char ENDLESS_BOOSTER[] = "endless_booster";
// The text is not the constant in lower case, here and in the next two: `TRAIN_MODE_STARTED` is
// sent as "train_started", so one cannot be derived from the other.
constexpr char TRAIN_MODE_STARTED[] = "train_started";
constexpr char TRAIN_TICKET_PURCHASED[] = "ticket_purchased";
constexpr char TRAIN_LEVEL_STARTED[] = "train_level_start";
constexpr char CONVEYORMODE_ENDED[] = "conveyormode_ended";
constexpr char LEVEL_CURRENCY[] = "level_currency";
constexpr char CONVEYOR_LEVEL[] = "Conveyor_Level";
constexpr char RATE[] = "Rate";

}  // namespace redoubt::LogKeys

/// Names of their parameters.
namespace redoubt::LogParameters {

constexpr char LEVEL_NAME[] = "level_name";
constexpr char WAVE_NUMBER[] = "wave_number";
constexpr char POWERUP_NAME[] = "powerup_name";
// Separate from `STARS`: a value filed under one is not found under the other.
constexpr char LEVEL_STARS[] = "level_stars";
constexpr char STARS[] = "stars";
constexpr char EVENT_ID[] = "event_id";
constexpr char MILESTONE[] = "milestone";
constexpr char REWARD[] = "reward";
constexpr char ID[] = "id";
constexpr char EXTRA_POWER_NAME[] = "extra_power_name";
constexpr char STORY_ID[] = "story_id";
constexpr char READING_TIME[] = "reading_time";
constexpr char WAVE_INDEX[] = "wave_index";
constexpr char MMR[] = "mmr";
constexpr char EXIT[] = "exit";
constexpr char COUNT[] = "count";
constexpr char STYLE[] = "style";
constexpr char DMG_IN_ENEMY_SIDE[] = "dmg_in_enemy_side";
constexpr char DMG_IN_MY_SIDE[] = "dmg_in_my_side";
constexpr char ATTACKER[] = "Attacker";
constexpr char DEFENDER[] = "Defender";
constexpr char ENTERING_PAGE[] = "entering_page";
constexpr char STATE[] = "state";
constexpr char TUTORIAL_ID[] = "tutorial_id";
// The text drops the constant's last word, so a report shows "train_level" for what the code calls
// an index.
constexpr char TRAIN_LEVEL_INDEX[] = "train_level";
constexpr char TRAIN_TICKET_ID[] = "ticket_pid";
constexpr char SOFT_CURRENCY[] = "SoftCurrency";
constexpr char HARD_CURRENCY[] = "HardCurrency";
// The prefix `RATE_` exists only in the code. The text sent is a bare "Submitted", as it is
// "LastLevel" and "Score" below, so the event's name has to give the context.
constexpr char RATE_SUBMITTED[] = "Submitted";
constexpr char RATE_LAST_LEVEL[] = "LastLevel";
constexpr char RATE_SCORE[] = "Score";

}  // namespace redoubt::LogParameters
