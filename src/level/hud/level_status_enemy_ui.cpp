/*
 * Shows the other side's hearts and money, filled at the start and afterwards changed through the
 * two update methods.
 */
#include "level/hud/level_status_enemy_ui.h"

#include "engine/text/label.h"
#include "level/match/level_manager.h"
#include "level/match/opponent.h"
#include "records/level_data.h"

namespace redoubt {

REGISTER_COMPONENT(LevelStatusEnemyUI);

void LevelStatusEnemyUI::Describe(Fields& fields) {
    FIELDS(HeartTxt, MoneyTxt);
}

void LevelStatusEnemyUI::OnStart() {
    // LevelStatusUI starts from the same two values, so both sides open with equal counters.
    UpdateHeart(LevelManager::Instance->Config->Health);
    UpdateMoney(LevelManager::Instance->Config->Money);
    if (!Opponent::Now().showsBothPurses) SetActive(false);
}

void LevelStatusEnemyUI::UpdateHeart(int count) {
    HeartTxt->SetNumber(count);
}

void LevelStatusEnemyUI::UpdateMoney(int count) {
    MoneyTxt->SetNumber(count);
}

}  // namespace redoubt
