#include <gtest/gtest.h>

#include "combat/cell_menus/empty_cell_context_menu.h"
#include "combat/cell_menus/turret_cell_context_menu.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_so.h"
#include "combat/turrets/turrets_manager.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "level/board/empty_cell.h"
#include "level/camera/camera_controller.h"
#include "level/match/level_manager.h"
#include "level/save_wave/wave_state_manager.h"
#include "records/level_data.h"
#include "records/level_layout.h"
#include "tests/support/test_level.h"

namespace redoubt {
namespace {

class CellMenus : public testing::Test {
protected:
    CellMenus() { money = 1000; }

    static Ref<TurretCell> Build(TurretID id, const TurretOrder& order = {}) {
        EmptyCellContextMenu::Instance->Cell = EmptyCell::AvailableEmpties.at(0);
        return EmptyCellContextMenu::Instance->CreateTurret(TurretsManager::GetTurret(id), order);
    }

    TestLevel level;
    int& money = LevelManager::Instance->Config->Money;
    TurretCellContextMenu& menu = *TurretCellContextMenu::Instance;
};

/// How wide the menu of an empty cell stands over the board, in cells, once it has grown.
float BuildMenuWidthInCells() {
    EmptyCellContextMenu& menu = *EmptyCellContextMenu::Instance;
    menu.Open(EmptyCell::AvailableEmpties.at(0));
    const double grown = Time::RealNow() + 2 * kMenuSeconds;
    TestGame::RunUntil([&] { return Time::RealNow() > grown; });
    Rect extent{Vec2(1e9f), Vec2(-1e9f)};
    for (const Ref<Button>& button : menu.Host().GetAllInChildren<Button>()) {
        const Rect bounds = Box::Of(button->Host()).ScreenBounds();
        extent = {glm::min(extent.min, bounds.min), glm::max(extent.max, bounds.max)};
    }
    menu.Finish();
    const float cell = Screen::Size().y / (2 * Camera::Main()->Size());
    return extent.Size().x / cell;
}

TEST_F(CellMenus, KeepTheirSizeBesideACellInAWideWindow) {
    // The level editor's opening view is 16:9, narrower than a 21:9 window, which shows its cells larger.
    const CameraBounds wholeBoard{{-20, -20}, {40, 30}};
    const CameraBounds openingView{{0, 0}, {16, 9}};
    std::vector<float> widths;
    for (const int width : {1280, 1680}) {
        Screen::Resize(width, 720);
        CameraController::Instance->SetLimitation(wholeBoard, openingView);
        widths.push_back(BuildMenuWidthInCells());
    }
    EXPECT_NEAR(widths[1], widths[0], 0.01f);
}

TEST_F(CellMenus, ExpiryPaysNothingAndClosesOnlyItsOwnTurretsMenu) {
    const Ref<TurretCell> timed = Build(TurretID::MG_S1);
    const Ref<TurretCell> shown = Build(TurretID::Canon_S1);
    const int before = money;
    const size_t cells = EmptyCell::AvailableEmpties.size();
    menu.Open(shown->upgrade);

    TurretCellContextMenu::Expire(timed);
    EXPECT_TRUE(menu.IsOpen());
    TurretCellContextMenu::Expire(shown);
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_EQ(money, before);
    EXPECT_EQ(EmptyCell::AvailableEmpties.size(), cells + 2);
}

TEST_F(CellMenus, TheOpponentIsPaidForItsOwnTurret) {
    menu.Open(Build(TurretID::Canon_S1)->upgrade);
    menu.Finish();
    const int before = LevelManager::Instance->Money2;
    menu.Cell = Build(TurretID::MG_S1, {.dontSave = true, .isPlayer1 = false})->upgrade;
    const int value = menu.Cell->Value;
    menu.RemoveTurret(false);
    EXPECT_EQ(LevelManager::Instance->Money2 - before, value * 3 / 4);
}

TEST_F(CellMenus, ChargesAndRecordsOnlyTheUpgradesThatHappen) {
    const std::string cellName = EmptyCell::AvailableEmpties.at(0)->Host().Name();
    const Ref<BaseTurretUpgrade> turret = Build(TurretID::MG_S1)->upgrade;
    for (int attempt = 0; attempt < 4; ++attempt) {
        menu.Open(turret);
        menu.Upgrade();
    }
    const WaveState& record = WaveStateManager::FirstState;
    EXPECT_EQ(money, 1000 - 3 * turret->Value);
    EXPECT_EQ(record.TurretUpgrade, std::vector(2, turret->Host().Name()));
    EXPECT_EQ(record.CreatedTurret.at(0).CellName, cellName);

    menu.Open(turret);
    menu.ButtonRemoveTurret();
    EXPECT_TRUE(record.CreatedTurret.empty());
}

}  // namespace
}  // namespace redoubt
