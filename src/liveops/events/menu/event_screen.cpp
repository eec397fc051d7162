/*
 * Shows the selected event and lets the player choose and start one of its levels. `Init` stores
 * the definition, builds the level items and art if they are not yet there, and highlights a
 * level. `Highlight` is the centre: it sets the season and level in `GameManager` that the start
 * button relies on, and refreshes the milestone track, which also pays what is due. Presses on
 * level items lead to the same method.
 */
#include "liveops/events/menu/event_screen.h"

#include "app/dialogs/ui_simple_info.h"
#include "app/game/game_manager.h"
#include "app/resources/asset_loader.h"
#include "app/scenes/level_scene_manager.h"
#include "app/screens/ui_manager.h"
#include "base/fields.h"
#include "base/numbers.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "liveops/events/live_ops_data_manager.h"
#include "liveops/events/liveops_event.h"
#include "liveops/events/menu/event_progression.h"
#include "liveops/events/menu/level_item.h"
#include "liveops/skins/utils_event.h"
#include "meta/battery/battery_manager.h"

namespace redoubt {

REGISTER_COMPONENT(EventScreen);

namespace {

// Chooses the text behind the info button. Skins not listed share the general one.
const char* HiddenObjectInfoKey(TimedSalePackSkinType skin) {
    using enum TimedSalePackSkinType;
    switch (skin) {
        case SaintPatrick: return "CONVEYOR_LEPRECHAUN_INFO";
        case EasterDay: return "CONVEYOR_RABBIT_INFO";
        case PeaceDay:
        case Junteenth: return "CONVEYOR_PIGEON_INFO";
        case MemorialDay: return "CONVEYOR_MEMORIAL_DAY_INFO";
        case EarthDay: return "CONVEYOR_EARTH_DAY_INFO";
        case EmojiDay: return "CONVEYOR_EMOJI_DAY_INFO";
        case BallonsToHeavenDay: return "CONVEYOR_BALLONSTOHEAVEN_DAY_INFO";
        case PixelArtDay: return "CONVEYOR_PIXEL_ART_DAY_INFO";
        default: return "EVENT_HIDDEN_OBJECT_INFO";
    }
}

// Old art goes first, so an event without a skin, or whose art does not load, keeps none of the
// previous event's.
void ShowSkinArt(Ref<Object> parent, const std::string& prefix, const std::string& skin) {
    parent->DestroyChildren();
    if (skin.empty()) return;
    if (const Template<> art = AssetLoader::LoadTemplate(prefix + skin)) art.Create(parent);
}

}  // namespace

void EventScreen::Describe(Fields& fields) {
    FIELDS(_levelTemplate, _levels, _progression, _leaderboard, _header, _fgParent, _bgParent, _hiddenObjectParent,
           _hiddenObjectImage, _leprechaunTxt, _info, _hangarBtn, _start);
}

void EventScreen::OnCreated() {
    _start->Clicked.Connect(this, &EventScreen::StartButton);
    _hangarBtn->Clicked.Connect(this, &EventScreen::UpgradeButton);
    _info->Clicked.Connect(this, &EventScreen::OnLeprechaunInfoClicked);
}

void EventScreen::Init(const LiveOpsData& event) {
    // New remote values may have changed the event under the same id.
    const bool isBuilt = event.eventId == preparedId && ToJson(event).Text() == ToJson(_data).Text();
    // Stored after the comparison above, which needs the old definition, and before `Build` and
    // `Highlight`, which read the new one.
    _data = event;
    // The leaderboard asks for its rows as it appears.
    _leaderboard->SetActive(_data.progType == EventProgressionType::Leaderboard);
    _progression->SetActive(_data.progType == EventProgressionType::Milestone);
    SetActive(true);
    if (!isBuilt) Build();
    // Preselects the first level not yet passed. Of three levels, one passed gives index 1, and
    // all three passed give index 2, the last, instead of 3.
    Highlight(std::min(LiveOpsDataManager::CurrentRecord()->PassedCount(), SizeOf(_data.levels) - 1));
}

void EventScreen::Build() {
    _levels->DestroyChildren();
    _items.clear();
    for (const EventLevel& level : _data.levels) {
        const Ref<LevelItem> item = _levelTemplate.Create(_levels);
        // The item is not in `_items` yet, so the size is its own index: 0 for the first.
        item->Init(SizeOf(_items), level);
        item->Chosen.Connect(this, &EventScreen::Highlight);
        _items.push_back(item);
    }
    // A single level leaves nothing to choose, so the row is hidden, but its item exists all the
    // same.
    _levels->SetActive(_items.size() > 1);
    _header->SetKey(_data.title);
    _hangarBtn->SetActive(_data.hasHangar);

    const std::string skin = UtilsEvent::NameOfEvent(_data.skin);
    ShowSkinArt(_fgParent, "F_", skin);
    ShowSkinArt(_bgParent, "B_", skin);
    ShowHiddenObjectIcon(*_hiddenObjectImage);
    preparedId = _data.eventId;
}

void EventScreen::Highlight(int index) {
    for (const Ref<LevelItem>& item : _items) item->SetHighlighted(item->index == index);
    const EventLevel& level = _data.levels.at(index);
    // The content mode decides which season number the level is played under. Any mode other than
    // these two leaves the season as it was.
    if (level.contentMode == ContentMode::Main) GameManager::SetCurrentSeason(SeasonNumbers::kEvent);
    if (level.contentMode == ContentMode::ConveyorBelt) GameManager::SetCurrentSeason(SeasonNumbers::kBeltEvent);
    // `LiveOpsDataManager::CheckMode` reads the objective of this level, so it has to follow the
    // highlight.
    GameManager::CurrentLevel = index;
    // A leaderboard event has its track hidden, so its tiers are not handed to `Refresh` and are
    // not paid here as milestones.
    if (_data.progType == EventProgressionType::Milestone) SetUpMilestones(index);
    _hiddenObjectParent->SetActive(level.objective == EventObjectiveType::HiddenObject);
    _leprechaunTxt->SetText(std::to_string(LiveOpsDataManager::CurrentRecord()->lastCount.at(index)));
}

void EventScreen::SetUpMilestones(int index) {
    const EventLevel& level = _data.levels.at(index);
    _progression->Refresh(level.milestone, index, level.objective);
}

void EventScreen::StartButton() {
    // The order matters: while a level is loading, a further press stops at the first test and
    // does not ask the battery for another play.
    if (!LevelSceneManager::IsLoading() && BatteryManager::TryStartPlay()) LevelSceneManager::LoadGame(MainMode::Main);
}

void EventScreen::UpgradeButton() {
    UIManager::Open(ScreenIds::UIHangarScreen);
}

void EventScreen::OnLeprechaunInfoClicked() {
    // The screen may fail to open, in which case there is nothing to fill.
    if (const auto info = UIManager::Open<UISimpleInfo>(ScreenIds::SimpleInfo))
        info->Init(Wording::Of(HiddenObjectInfoKey(_data.skin)));
}

}  // namespace redoubt
