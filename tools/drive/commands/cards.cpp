/*
 * Plays belt levels by tapping the screen, as a player would. Each turn looks at the belt afresh,
 * builds at most one turret or else tries one swap, and then runs frames before the next turn.
 * Cards and the swap button are found through their boxes, build places through the camera. To set
 * up and check a belt, a card can also be put on it directly, and a look section lists the cards.
 */
#include <algorithm>

#include "app/resources/common_resource_manager.h"
#include "base/numbers.h"
#include "engine/render/camera.h"
#include "engine/ui/box.h"
#include "level/board/empty_cell.h"
#include "level/board/path_cell.h"
#include "level/clock/tickmanager.h"
#include "level/match/level_manager.h"
#include "modes/conveyor/belt/conveyor_item_ui.h"
#include "modes/conveyor/belt/conveyor_ui.h"
#include "modes/conveyor/conveyor_config.h"
#include "modes/conveyor/conveyor_gamemode_manager.h"
#include "modes/conveyor/conveyor_item_data.h"
#include "records/level_data.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"
#include "tools/drive/finger.h"
#include "tools/drive/strategist.h"

namespace redoubt::drive {
namespace {

constexpr int kCardPlaySpeed = 4;
// At 20 frames a turn, this allows 12,000 frames before the level counts as stuck.
constexpr int kMostCardTurns = 600;
constexpr float kUsualReach = 2.3f;

void TapCard(const ConveyorItemUI& card) {
    Finger::Tap(card.Get<Box>()->ScreenBounds().Centre());
}

void TapSwapButton(const ConveyorUI& belt) {
    Finger::Tap(Box::Of(*belt.Host().Find("Content/Swap")).ScreenBounds().Centre());
}

/// The build cell with the most road in reach.
Vec2 BestBuildPlace() {
    // Counts road cells by the distance between centres, with one reach for all turrets: a road
    // cell 2 across and 1 up is 2.24 away and counts, one 2 across and 2 up is 2.83 away and does
    // not.
    const auto worth = [](const Ref<EmptyCell>& cell) {
        return std::ranges::count_if(PathCell::AvailableWayPointPaths, [&](const Ref<PathCell>& road) {
            return glm::distance(road->Center(), cell->Center()) < kUsualReach;
        });
    };
    // There must be a free cell, as the maximum of an empty range is undefined; the caller checks
    // this. Of equals, the first is taken.
    return std::ranges::max(EmptyCell::AvailableEmpties, {}, worth)->Center();
}

/// Builds the first turret on the belt, or else tries to swap the first card.
void TakeCardTurn(ConveyorUI& belt) {
    // Walks a copy, so that the loop does not depend on the belt's own list while the taps change
    // it.
    for (const Ref<ConveyorItemUI>& card : std::vector(belt.items)) {
        // A mirror counts as whatever it would repeat, so it is built only if that is a turret.
        if (!ConveyorItemData::IsTurret(card->IsMirror() ? belt.LastItem() : card->Data->Type)) continue;
        // With no free cell the turn ends here, without a swap: the turret card is kept.
        if (EmptyCell::AvailableEmpties.empty()) return;
        TapCard(*card);
        return Finger::Tap(Camera::Main()->WorldToScreen(BestBuildPlace()));
    }
    // Checked before the button is tapped, as the swap needs a card for the second tap.
    if (belt.items.empty() || !belt.CanSwap()) return;
    TapSwapButton(belt);
    TapCard(*belt.items.front());
}

const Command kPlayCards(
    "playcards", "[to WAVE]",
    "plays a belt level to its end, or to the start of that wave, by tapping turret cards; answers like autoplay, in "
    "the conveyor mode with the waves started and their number",
    [](Arguments& arguments) {
        const int lastWave = arguments.Accept("to") ? arguments.Integer() : 0;
        const Ref<LevelManager> match = LevelManager::Instance;
        if (!match || !ConveyorUI::Instance->IsInitted) Fail("No belt is running");
        for (int turn = 0; !match->IsOver() && !HasReachedWave(lastWave); ++turn) {
            if (turn == kMostCardTurns) Fail("The level does not end; is the match held?");
            // Set again on each turn, so that a change of speed during the level does not last.
            Tickmanager::SetPlaybackSpeed(kCardPlaySpeed);
            TakeCardTurn(*ConveyorUI::Instance);
            Driver::RunFrames(20);
        }
        const int hearts = match->Config->Health;
        Json::Members answer{{"won", hearts > 0}, {"hearts", hearts}};
        // Other belt levels have no such manager, and answer only with the result and the hearts.
        if (const auto play = ConveyorGamemodeManager::Instance) {
            answer.emplace_back("wave", play->conveyorWaveIndex);
            answer.emplace_back("waves", play->maxWaves);
        }
        return answer;
    });

const Command kDeal("deal", "KIND", "puts a card of that kind at the end of the belt, whatever the odds",
                    [](Arguments& arguments) {
                        const auto kind = FromJson<ItemType>(arguments.Word());
                        if (!ConveyorUI::Instance || !ConveyorUI::Instance->IsInitted) Fail("No belt is running");
                        const ConveyorItemData* data = CommonResourceManager::ConveyorConfig()->GetItemByType(kind);
                        if (!data) Fail("This belt has no card {}", NameOf(kind));
                        // The size is the index just past the last card: with three cards, the new
                        // one goes in at 3.
                        ConveyorUI::Instance->SpawnItem(*data, SizeOf(ConveyorUI::Instance->items));
                    });

/// A mirror is listed with what it repeats, as "Mirror:MG".
const LookSection kBelt("belt", [] {
    // Null means that there is no belt, which a script can tell from an empty one.
    if (!ConveyorUI::Instance) return Json();
    std::vector<std::string> cards;
    for (const Ref<ConveyorItemUI>& card : ConveyorUI::Instance->items) {
        const ItemType repeated = ConveyorUI::Instance->LastItem();
        cards.push_back(NameOf(card->Data->Type) +
                        (card->IsMirror() && repeated != ItemType::None ? ":" + NameOf(repeated) : ""));
    }
    return ToJson(cards);
});

}  // namespace
}  // namespace redoubt::drive
