/*
 * Pins down the clock of a match: how many passes a frame is worth, how speed factors combine, in
 * what order components are called, and how timers and tracks follow it. Tests either run frames,
 * where the playback speed decides the number of passes, or call rawTick for exactly one pass.
 * Speed, factors and tick count are reached as statics, so a test has to set whatever it relies
 * on.
 */
#include "level/clock/tickmanager.h"

#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/draw_frame.h"
#include "engine/render/painter.h"
#include "engine/scene/scene.h"
#include "level/clock/timer.h"
#include "level/match/opponent.h"
#include "modes/duel/bot/ai.h"
#include "tests/engine/test_stage.h"

namespace redoubt {
namespace {

// Turns a callback into a component on the clock's list, so a test can see when and in what order
// it is called.
struct Ticker : FrameDependent {
    void Tick() override { onTick(); }

    std::function<void()> onTick;
};

// The callback has to be set before the first pass, since calling an empty std::function throws.
Ref<Ticker> MakeTicker(std::function<void()> onTick) {
    const Ref<Ticker> ticker = Object::Create("Ticker")->Add<Ticker>();
    ticker->onTick = std::move(onTick);
    return ticker;
}

// The table fits 63 passes a second, the rate that the enemy tests count with: 40 frames a second
// give 1.575, so 2; 45 give 1.4, so 1; 144 give 0.44, so none. A frame of a whole second stops at
// 6 instead of 63.
TEST(Tickmanager, RoundsEachFrameToWholePasses) {
    const std::pair<float, int> framesPerSecondAndPasses[] = {{60, 1},  {30, 2},  {40, 2}, {45, 1},
                                                              {120, 1}, {144, 0}, {1, 6}};
    for (const auto& [rate, passes] : framesPerSecondAndPasses)
        EXPECT_EQ(Tickmanager::PassesIn(1 / rate), passes) << rate;
}

TEST(Tickmanager, FactorsMultiplyAndAPauseHoldsAtOnce) {
    Object::Create("Clock")->Add<Tickmanager>()->Boot();
    Tickmanager::SetPlaybackSpeed(2);
    Tickmanager::SetAdditionalPlaybackSpeed("multiplayer", 2);
    // One frame at 2 * 2 makes 4 passes. The second frame is cut short by this pause after its
    // second pass, at tick 6, instead of running on to 8.
    MakeTicker([] {
        if (Tickmanager::Tick == 6) Tickmanager::SetAdditionalPlaybackSpeed("tutorial", 0);
    });
    RunFrames(1);
    EXPECT_EQ(Tickmanager::Tick, 4);
    RunFrames(3);
    EXPECT_EQ(Tickmanager::Tick, 6);

    int announced = 0;
    const Tracked listener;  // Ends the subscription with this test, which owns `announced`.
    Tickmanager::OnPlaybackSpeedChanged().Connect(listener, [&](int speed) { announced = speed; });
    // Until here the product is 2 * 2 * 0 = 0. The plain playback speed is not one of the named
    // factors and stays, which leaves 2 to announce.
    Scene::Unload();
    RunFrames(1);
    EXPECT_EQ(announced, 2);  // Both factors went with the scene.
}

TEST(Tickmanager, AgainstTheBotPausesAreIgnoredButReleasesCount) {
    // This pause is made before there is a bot and so counts. Once the bot is the opponent, the
    // release to 1 and the doubling count but the tutorial's 0 does not: 1 * 2 = 2.
    Tickmanager::SetAdditionalPlaybackSpeed("themeLoader", 0);
    const Ref<Object> idleBot = Object::Create("Bot");
    idleBot->SetActive(false);
    Opponent::Instance = idleBot->Add<AI>();
    Tickmanager::SetAdditionalPlaybackSpeed("themeLoader", 1);
    Tickmanager::SetAdditionalPlaybackSpeed("tutorial", 0);
    Tickmanager::SetAdditionalPlaybackSpeed("multiplayer", 2);
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 2);
}

// The pass goes by index over a list that changes under it. B at index 1 leaves, which moves C
// into its place, and D is added at the end, so index 2 is now D and C is passed over once: ABD.
// The next pass finds A, C and D.
TEST(Tickmanager, WalksTheLiveList) {
    std::string order;
    Ref<Ticker> leaver;
    MakeTicker([&] { order += "A"; });
    leaver = MakeTicker([&] {
        order += "B";
        leaver->SetActive(false);
        MakeTicker([&] { order += "D"; });
    });
    MakeTicker([&] { order += "C"; });
    Tickmanager::rawTick();
    Tickmanager::rawTick();
    EXPECT_EQ(order, "ABDACD");
}

/// Stays in the clock's list when it is deactivated, as an override that forgets `unsub` would.
struct Forgetful : Ticker {
    void OnDeactivated() override {}
};

// Nothing takes this component off the list when it goes, so the clock itself has to notice that
// it is gone; the count stays at 1.
TEST(Tickmanager, DropsAComponentThatIsDestroyedWhileListed) {
    int ticks = 0;
    const Ref<Object> host = Object::Create("Forgetful");
    host->Add<Forgetful>()->onTick = [&] { ++ticks; };
    Tickmanager::rawTick();
    host->Destroy();
    RunFrames(1);
    Tickmanager::rawTick();
    EXPECT_EQ(ticks, 1);
}

// The track lasts 1 second of match time. At double speed 0.4 seconds make 0.8, still drawn, and
// 0.6 make 1.2, gone. At speed 0 no match time passes, so it is still there after 5 seconds.
TEST(Tracks, LastTheirTimeOfTheMatchAtAnySpeedAndLieThroughAPause) {
    Object::Create("Camera")->Add<Camera>()->SetSize(3.6f);
    const TestDocuments documents{
        {"tracks", "{TireTrialRender: {tireTrail: [.], time: 1}, Trail: {picture: white, width: 0.2}}"}};
    const Ref<Object> tank = Template<>::Load("tracks").Create();
    // Lays a stretch, and tells whether it is drawn that many seconds later.
    const auto drawnAfter = [&](float seconds) {
        tank->SetPosition({-1, 0});
        RunFrames(1);
        tank->SetPosition({1, 0});
        RunFrames(1);
        RunSeconds(seconds);
        return !PaintFrame().Vertices().empty();
    };
    Tickmanager::SetPlaybackSpeed(2);
    EXPECT_TRUE(drawnAfter(0.4f));
    EXPECT_FALSE(drawnAfter(0.6f));
    Tickmanager::SetPlaybackSpeed(0);
    EXPECT_TRUE(drawnAfter(5));
    // Taken from a pool again after the match's speed changed.
    tank->SetActive(false);
    Tickmanager::SetPlaybackSpeed(1);
    tank->SetActive(true);
    EXPECT_TRUE(drawnAfter(0.9f));
    EXPECT_FALSE(drawnAfter(1.1f));
}

// A timer of 0 fires in the first pass and one of 3 in the third. The first callback adds "c" with
// a delay of 1 during that third pass; it is due in the same pass but stands behind "b" in the
// list, hence "bc".
TEST(Timer, FiresOnItsTickInTheOrderOfAdding) {
    Object::Create("Timer")->Add<Timer>();
    std::string fired;
    Timer::AddTimer(3, [&] { Timer::AddTimer(1, [&] { fired += "c"; }); });
    Timer::AddTimer(3, [&] { fired += "b"; });
    Timer::AddTimer(0, [&] { fired += "a"; });
    for (int tick = 0; tick < 4; ++tick) {
        Tickmanager::rawTick();
        fired += ".";
    }
    EXPECT_EQ(fired, "a..bc..");
}

}  // namespace
}  // namespace redoubt
