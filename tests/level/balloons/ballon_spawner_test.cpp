/*
 * Draws balloon prizes in a level from a table written for the test, accepts each in its dialog,
 * and tells from the match's money which prize was paid.
 */
#include "level/balloons/ballon_spawner.h"

#include <gtest/gtest.h>

#include "app/screens/screen_ids.h"
#include "app/screens/ui_manager.h"
#include "base/files.h"
#include "engine/assets/data.h"
#include "engine/assets/template.h"
#include "engine/ui/button.h"
#include "level/match/level_manager.h"
#include "records/level_data.h"
#include "tests/support/test_level.h"

namespace redoubt {
namespace {

// Tokens and event cash cannot be paid during a match, so a balloon never offers them, however likely the table
// makes them.
TEST(Balloons, APrizeThatAMatchCannotPayIsNeverDrawn) {
    TestLevel level;
    TemporaryFolder data;
    // By these weights alone cash would come up about once in 2001 draws, so three cash prizes in
    // a row show that the others were left out.
    WriteFile(data.Path() / "test/prizes.yaml", R"(BallonSpawner:
  template: hud/balloon
  rewards:
    - {percentage: 1000, reward: {type: token, Amount: 5}}
    - {percentage: 1000, reward: {type: eventCash, Amount: 5}}
    - {percentage: 1, reward: {type: cash, Amount: 50}}
)");
    Data::AddFolder(data.Path());
    const Ref<BallonSpawner> spawner = Template<BallonSpawner>::Load("test/prizes").Create();
    // A reference, so that it follows the payment, while `before` keeps a copy to compare with.
    int& money = LevelManager::Instance->Config->Money;
    for (int draw = 1; draw <= 3; ++draw) {
        const int before = money;
        spawner->getTheReward();
        UIManager::GetOpenUI(ScreenIds::UIBasicDialogPopUp)->Host().Find("Ok")->Get<Button>()->Press();
        TestGame::RunUntil([&] { return money != before; });
        EXPECT_EQ(money, before + 50) << "draw " << draw;
    }
}

}  // namespace
}  // namespace redoubt
