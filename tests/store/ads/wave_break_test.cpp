/*
 * Checks that the wave break holds the match at speed 0, whatever else sets the speed, until its
 * button is pressed.
 */
#include <gtest/gtest.h>

#include "app/events/event_keys.h"
#include "app/events/event_manager.h"
#include "engine/assets/template.h"
#include "engine/ui/button.h"
#include "level/clock/tickmanager.h"
#include "store/ads/wave_inter_dialog.h"
#include "tests/support/test_game.h"

namespace redoubt {

namespace {

TEST(WaveBreak, HoldsTheMatchUntilItsButtonAndANoAdsPurchaseStopsTheCountdown) {
    TestGame game;
    const Ref<WaveInterDialog> dialog = Template<WaveInterDialog>::Load("ads/wave_break").Create();
    dialog->Show(1, 2);
    Tickmanager::SetPlaybackSpeed(1);  // As the HUD does when the player pauses and resumes.
    // The speed of 1 asked for during the break does not take effect, and play does not resume
    // with it either: the last check expects 2.
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 0);
    EventManager::Fire(EventKeys::ON_PRODUCT_PURCHASED, std::string("no_ads"));
    // Real time is used, since the match stands still. Two seconds leave a countdown the time to
    // close the dialog.
    const double later = Time::RealNow() + 2;
    TestGame::RunUntil([&] { return Time::RealNow() > later; });
    ASSERT_TRUE(dialog);

    dialog->Host().Find("Panel/Body/Show")->Get<Button>()->Press();
    Frame::Run();
    EXPECT_FALSE(dialog);
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 2);
}

}  // namespace

}  // namespace redoubt
