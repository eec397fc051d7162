/*
 * Drives a turret's levels. `Init` starts at level 0 and `Upgrade` adds one; both go through
 * `EnterLevel`, which picks the stage, shows it and hands it to the subclass's `Levelup`. `Init`
 * folds the rogue cards in last, because they act on numbers that the level must set first.
 */
#include "combat/upgrades/staged_upgrade.h"

#include "engine/text/world_label.h"
#include "modes/endless/rouge_manager.h"

namespace redoubt {
namespace {

constexpr int kEndlessLevelsPerStage = 10;
constexpr int kLastEndlessStage = 2;

}  // namespace

void StagedUpgrade::Init() {
    Level = 0;
    endlessLevelIndicator->SetActive(IsEndless());
    EnterLevel();
    ApplyRouges();
}

void StagedUpgrade::Upgrade() {
    if (LevelsLeft() == 0) return;
    ++Level;
    EnterLevel();
    BaseTurretUpgrade::Upgrade();
}

void StagedUpgrade::Describe(Fields& fields) {
    BaseTurretUpgrade::Describe(fields);
    FIELDS(endlessLevelIndicator, endlessLevel);
}

void StagedUpgrade::EnterLevel() {
    const int shownLevel = Level + 1;
    // Endless goes by the shown level: level 8 shows 9 and is in stage 0, level 9 shows 10 and
    // enters stage 1, and from level 19 on it is stage 2.
    const int stage = IsEndless() ? std::min(shownLevel / kEndlessLevelsPerStage, kLastEndlessStage) : Level;
    ShowStage(stage);
    endlessLevel->SetNumber(shownLevel);
    Levelup(stage);
}

void StagedUpgrade::ApplyRouges() {
    if (!RougeManager::Instance) return;
    for (const RougeData& card : RougeManager::Instance->RougeDatas) {
        // A card of type `None` fits every turret.
        if (card.itemType == ItemType::None || card.itemType == type) ApplyUpgrade(card.info);
    }
}

}  // namespace redoubt
