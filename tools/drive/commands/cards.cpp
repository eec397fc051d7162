#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/box.h"
#include "level/board/empty_cell.h"
#include "level/board/path_cell.h"
#include "level/clock/tickmanager.h"
#include "level/data/level_data.h"
#include "level/match/level_manager.h"
#include "modes/conveyor/belt/conveyor_item_ui.h"
#include "modes/conveyor/belt/conveyor_ui.h"
#include "modes/conveyor/conveyor_item_data.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"
#include "tools/drive/finger.h"

namespace redoubt::drive {
namespace {

constexpr int kCardPlaySpeed = 4;
constexpr int kMostCardTurns = 600;
constexpr float kUsualReach = 2.3f;

void TapCard(const ConveyorItemUI& card) {
    Finger::Tap(card.Get<Box>()->ScreenBounds().Centre());
}

/// The build cell with the most road in reach.
Vec2 BestBuildPlace() {
    const auto worth = [](const Ref<EmptyCell>& cell) {
        return std::ranges::count_if(PathCell::AvailableWayPointPaths, [&](const Ref<PathCell>& road) {
            return glm::distance(road->Center(), cell->Center()) < kUsualReach;
        });
    };
    return std::ranges::max(EmptyCell::AvailableEmpties, {}, worth)->Center();
}

/// Builds the first turret on the belt, or else tries to swap the first card.
void TakeCardTurn(ConveyorUI& belt) {
    for (const Ref<ConveyorItemUI>& card : std::vector(belt.items)) {
        if (!ConveyorItemData::IsTurret(card->IsMirror() ? belt.LastItem() : card->Data->Type)) continue;
        if (EmptyCell::AvailableEmpties.empty()) return;
        TapCard(*card);
        return Finger::Tap(Camera::Main()->WorldToScreen(BestBuildPlace()));
    }
    if (belt.items.empty() || !belt.CanSwap()) return;
    belt.ResetButton();
    TapCard(*belt.items.front());
}

const Command kPlayCards("playcards", "",
                         "plays a belt level to its end by tapping turret cards; answers like autoplay",
                         [](Arguments&) {
                             const Ref<LevelManager> match = LevelManager::Instance;
                             if (!match || !ConveyorUI::Instance->IsInitted) Fail("No belt is running");
                             for (int turn = 0; !match->IsOver(); ++turn) {
                                 if (turn == kMostCardTurns) Fail("The level does not end; is the match held?");
                                 Tickmanager::SetPlaybackSpeed(kCardPlaySpeed);
                                 TakeCardTurn(*ConveyorUI::Instance);
                                 Driver::RunFrames(20);
                             }
                             const int hearts = match->Config->Health;
                             return Json::Members{{"won", hearts > 0}, {"hearts", hearts}};
                         });

const LookSection kBelt("belt", [] {
    if (!ConveyorUI::Instance) return Json();
    std::vector<std::string> cards;
    for (const Ref<ConveyorItemUI>& card : ConveyorUI::Instance->items) cards.push_back(NameOf(card->Data->Type));
    return ToJson(cards);
});

}  // namespace
}  // namespace redoubt::drive
