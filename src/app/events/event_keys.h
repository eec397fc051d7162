/*
 * Declares the events by which the parts of the game notify each other, each with the types of its
 * payload, so that the compiler checks senders and handlers against them. `EventManager` finds an
 * event's handlers by the address of its constant and uses the number only to log a failure. Being
 * `inline`, each constant has one address in the whole program, which lets a sender in one source
 * file reach a handler in another. The payload's own types are only declared here, so including
 * this header does not pull in their definitions.
 */
#pragma once

#include <string>

#include "base/geometry.h"
#include "base/ref.h"

namespace redoubt {

class BaseCell;
class ExtraPowerUIItem;
class LevelEditorBridgeSpot;
class LevelEditorHelicopterSpot;
class LevelEditorTunnelSpot;
class LevelEditorWaypointSpot;
struct BridgesInfo;
struct CameraBounds;
struct LevelData;
struct LevelEditorSectionData;
struct PersonnelCarriersData;
struct TunnelsInfo;
struct Waypoints;
// An `enum class` declared without its enumerators is already complete, with `int` beneath it, so
// events can carry it by value. Its definition must keep that underlying type.
enum class CellType;
enum class LevelEditorOptionType;
enum class LevelEditorToolType;

/// One event of the bus, with the types of what it carries. The constant itself is the event: two that share a number
/// do not reach each other's handlers.
template <class... Payload>
struct EventKey {
    constexpr explicit EventKey(int number) : id(number) {}
    // A copy would have an address of its own and therefore no handlers. Deleting it turns a key
    // taken by value, which would silently reach nobody, into a compile error.
    EventKey(const EventKey&) = delete;

    int id;
};

namespace EventKeys {

// Carries nothing, so a handler that needs the new value has to read it itself.
inline constexpr EventKey<> ON_ENERGY_CHANGED{0};
inline constexpr EventKey<> ON_ENERGY_TICK{1};
inline constexpr EventKey<> ON_BACK_BUTTON_PRESSED{2};
// The string is sure to live only while `Fire` runs, so a handler that needs it later must copy
// it.
inline constexpr EventKey<const std::string&> ON_POWER_UP_ACTIVATED{3};
inline constexpr EventKey<> ON_REWARDED_AD_WATCHED{4};
inline constexpr EventKey<> ON_TURRET_UPGRADED{5};
inline constexpr EventKey<> ON_START_LOAD_LEVEL{6};
// The number lies outside the run of its neighbours, which changes nothing: neither order nor gaps
// matter.
inline constexpr EventKey<> ON_REMOTE_CONFIG_RETRIEVED{26};
inline constexpr EventKey<> ON_STORE_DATA_CHANGED{36};
inline constexpr EventKey<> ON_STORE_INITIALIZED{37};
inline constexpr EventKey<const std::string&> ON_PRODUCT_PURCHASED{38};  // The product id.
inline constexpr EventKey<> ON_LEVEL_COMPLETED{39};
inline constexpr EventKey<> ON_EXTRA_POWERUP_REFRESH{40};
inline constexpr EventKey<> ON_PROFILE_CHANGED{41};
inline constexpr EventKey<> ON_SPLASH_END{42};
inline constexpr EventKey<> ON_BACK_TO_MAIN_MENU{43};
inline constexpr EventKey<> ON_SHOW_TIMED_SALE_OFFER_PACK{44};
inline constexpr EventKey<> ON_PENDING_FRIEND_REQUESTS_CHANGED{45};
inline constexpr EventKey<> ON_SET_USER_SUCCESS{46};
inline constexpr EventKey<> ON_FRIENDSHIP_CHANGED{47};
inline constexpr EventKey<> ON_REFERRAL_CODE_USED{48};
inline constexpr EventKey<> ON_MONEY_CHANGED{49};
inline constexpr EventKey<> ON_TOKEN_CHANGED{50};
inline constexpr EventKey<> ON_NOTIFICATION_BADGE_REFRESHED{51};
inline constexpr EventKey<> ON_REFRESH_ALL_HANGAR{52};
inline constexpr EventKey<int> ON_MOVE_SUB_UPGRADE_CONTAINER{53};
inline constexpr EventKey<> ON_PROFILE_RECEVIED{54};
inline constexpr EventKey<> ON_CLEAR_LAYOUT{55};
inline constexpr EventKey<> ON_TICKET_CHANGED{56};
inline constexpr EventKey<> ON_GAME_SCENE_SETUP{57};
inline constexpr EventKey<> ON_GAME_MODE_CHANGE{58};
inline constexpr EventKey<> ON_SET_LEADEARBOARD{59};
inline constexpr EventKey<> ON_TRAIN_MAP_REFRESH{60};
inline constexpr EventKey<> ON_TRAIN_DATA_REFRESH{61};
inline constexpr EventKey<> ON_ADD_SEASON{62};
inline constexpr EventKey<> ON_OFFER_PACK_ACTIVATED{63};
inline constexpr EventKey<> ON_NOTICE_UPDATE_CHANGED{64};
inline constexpr EventKey<> ON_SAVED_WAVE_APPLIED{410};
inline constexpr EventKey<> ON_CONVEYOR_HIDDEN_OBJECT_FOUND{411};
// Differs from `ON_POWER_UP_ACTIVATED` by one underscore in the name. This one carries the item
// and that one a string, so a handler that takes the payload of one does not fit the other.
inline constexpr EventKey<Ref<ExtraPowerUIItem>> ON_POWERUP_ACTIVATED{300};
inline constexpr EventKey<Ref<ExtraPowerUIItem>> ON_POWERUP_FINISHED{301};
// Shares 301 with `ON_POWERUP_FINISHED`. Their handlers stay apart, but a logged failure with 301
// may come from either, and only the handler's type in that line tells which.
inline constexpr EventKey<const std::string&> START_TUTORIAL{301};  // The tutorial group id.
inline constexpr EventKey<> ON_THEME_LOADED{302};
inline constexpr EventKey<> ON_CONVEYOR_KILL_SCORED{500};
inline constexpr EventKey<> ON_ENEMY_KILLED{501};

// The level editor.
inline constexpr EventKey<CellType> ON_LEVEL_EDITOR_CELL_PICKER_TAB_SWITCHED{7};
inline constexpr EventKey<Vec2> ON_LEVEL_EDITOR_CLICK_GRID{8};
inline constexpr EventKey<Ref<BaseCell>> ON_LEVEL_EDITOR_CLICK_CELL{9};
inline constexpr EventKey<Ref<BaseCell>> ON_LEVEL_EDITOR_CLICK_TEMPLATE{10};
inline constexpr EventKey<LevelEditorToolType> ON_LEVEL_EDITOR_TOOL_SWITCH{11};
inline constexpr EventKey<int> ON_LEVEL_EDITOR_LAYER_SWITCH{12};
inline constexpr EventKey<LevelEditorOptionType> ON_LEVEL_EDITOR_USE_OPTION{13};
// Handlers see the sender's own object, not a copy, and need the type's definition to read it.
inline constexpr EventKey<const LevelEditorSectionData&> ON_LEVEL_EDITOR_SECTION_SWITCH{14};
// A handler takes both numbers or neither. As both are `int`, exchanging them still compiles, so
// sender and handler must agree on the order.
inline constexpr EventKey<int, int> ON_LEVEL_EDITOR_WAYPOINT_ADD_POINT{15};
inline constexpr EventKey<int> ON_LEVEL_EDITOR_WAYPOINT_SWITCH{16};
inline constexpr EventKey<Ref<LevelEditorWaypointSpot>> ON_LEVEL_EDITOR_CLICK_WAYPOINT{17};
inline constexpr EventKey<const Waypoints&> ON_LEVEL_EDITOR_REFRESH_WAYPOINTS{18};
inline constexpr EventKey<int, int> ON_LEVEL_EDITOR_WAYPOINT_REMOVE_POINT{19};
inline constexpr EventKey<int, int> ON_LEVEL_EDITOR_WAYPOINT_MOVE_POINT{20};
// Only their order tells the two bounds apart.
inline constexpr EventKey<const CameraBounds&, const CameraBounds&> ON_LEVEL_EDITOR_REFRESH_CAMERA{21};
inline constexpr EventKey<Ref<LevelEditorHelicopterSpot>> ON_LEVEL_EDITOR_CLICK_HELICOPTER_SPOT{22};
inline constexpr EventKey<const PersonnelCarriersData&> ON_LEVEL_EDITOR_REFRESH_HELICOPTERS{23};
inline constexpr EventKey<int> ON_LEVEL_EDITOR_HELICOPTER_SWITCH{24};
inline constexpr EventKey<int, int> ON_LEVEL_EDITOR_HELICOPTER_MOVE_SPOT{25};
// Carries nothing, unlike `ON_LEVEL_EDITOR_CLICK_TUNNEL`, which hands over the spot. The two
// bridge events differ in the same way.
inline constexpr EventKey<> ON_LEVEL_EDITOR_CLICK_TUNNEL_SPOT{27};
inline constexpr EventKey<const TunnelsInfo&> ON_LEVEL_EDITOR_REFRESH_TUNNELS{28};
inline constexpr EventKey<int, int> ON_LEVEL_EDITOR_TUNNEL_MOVE_SPOT{29};
inline constexpr EventKey<Ref<LevelEditorTunnelSpot>> ON_LEVEL_EDITOR_CLICK_TUNNEL{30};
inline constexpr EventKey<> ON_LEVEL_EDITOR_CLICK_BRIDGE_SPOT{31};
inline constexpr EventKey<const BridgesInfo&> ON_LEVEL_EDITOR_REFRESH_BRIDGES{32};
inline constexpr EventKey<int, int> ON_LEVEL_EDITOR_BRIDGE_MOVE_SPOT{33};
inline constexpr EventKey<Ref<LevelEditorBridgeSpot>> ON_LEVEL_EDITOR_CLICK_BRIDGE{34};
inline constexpr EventKey<const LevelData&> ON_LEVEL_EDITOR_REFRESH_LEVELINFO{35};
inline constexpr EventKey<> ON_LEVEL_EDITOR_RECORD_CHANGE{65};

}  // namespace EventKeys
}  // namespace redoubt
