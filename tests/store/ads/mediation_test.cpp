/*
 * Runs the ad manager against scripted providers that answer inside the call, to check the
 * fallback between priorities and calls made from within callbacks. MediationOf registers one
 * adapter factory for each priority, adds a config entry under the same name, and only then
 * initialises the manager. The tests let frames pass with RunUntil and judge by what the callbacks
 * left in captured locals.
 */
#include <gtest/gtest.h>

#include "store/ads/mediation/mediation_manager.h"
#include "tests/support/test_game.h"

namespace redoubt::AdSystem {

namespace {

/// Loads at once, and is either watched or fails to show.
class ScriptedAdapter : public IAdProvider {
public:
    ScriptedAdapter(std::string name, bool fails) : _name(std::move(name)), _fails(fails) {}

    std::string Name() const override { return _name; }
    bool IsEnabled() const override { return true; }
    void Init() override {}
    void Cancel(const std::string&, AdSpace) override {}
    // The load callback runs before Prepare returns, so the manager is entered again from its own
    // call. The failure callback is not used.
    void Prepare(const std::string&, AdSpace space, SpaceCallback onLoad, MessageCallback) override { onLoad(space); }
    void Show(const std::string&, AdSpace space, ShowCallbacks callbacks) override {
        // Exactly one of the two callbacks runs, and it does so before Show returns.
        _fails ? callbacks.OnShowError(space, "broken") : callbacks.OnFinish(space);
    }
    void ShowNativeBanner(const std::string&, AdSpace, SpaceCallback, MessageCallback) override {}

private:
    std::string _name;
    bool _fails;
};

/// A started manager with a scripted adapter for each priority, named after it; those of `failing` fail to show.
Ref<AdManager> MediationOf(const std::vector<int>& priorities, const std::vector<AdSpace>& spaces, int failing = -1) {
    const Ref<Object> host = Object::Create("Mediation");
    host->KeepAcrossScenes();
    const Ref<AdManager> manager = host->Add<AdManager>();
    // The config has to exist before the loop below adds entries through it.
    manager->Config.emplace();
    for (const int priority : priorities) {
        const std::string name = std::to_string(priority);
        // The default of -1 matches none of the priorities that the tests pass, so every adapter
        // shows its ad.
        const bool fails = priority == failing;
        // Name and flag are captured by copy, because both locals end with this turn of the loop
        // while the factory lives on.
        ProviderUtil::Register([name, fails] { return std::make_unique<ScriptedAdapter>(name, fails); });
        manager->Config->AddEntry(name, priority, 0, spaces);
    }
    manager->Initialise();
    return manager;
}

TEST(Mediation, TheNextBestIsShownWhenTheBestFails) {
    TestGame game;
    const Ref<AdManager> manager = MediationOf({3, 7, 1}, {AdSpace::Rewarded}, 7);
    std::vector<std::string> heard;
    const auto hear = [&](const std::string& text) { heard.push_back(text); };
    manager->OnShowError.Connect(manager, hear);
    manager->OnReward.Connect(manager, hear);

    int rewards = 0;
    manager->AutoShowAd(AdSpace::Rewarded, {.TryToLoad = 2, .WaitForBest = 0.1f, .OnFinish = [&] { ++rewards; }});
    // Waiting for a loaded ad as well as the reward lets the manager go on after the show, so a
    // second reward would be noticed below.
    game.RunUntil([&] { return rewards > 0 && manager->isPrepared(AdSpace::Rewarded); });
    EXPECT_EQ(rewards, 1);
    // The adapter with priority 7 is tried first and fails, 3 is the next best, and 1 is not heard
    // of.
    EXPECT_EQ(heard, (std::vector<std::string>{"7 Rewarded broken", "3 Rewarded"}));
}

TEST(Mediation, AnAnswerMayShowItsOrderAndPlaceAnotherWhileTheOrdersAreWalked) {
    TestGame game;
    const Ref<AdManager> manager = MediationOf({5}, {AdSpace::Rewarded, AdSpace::Interstitial});

    int rewards = 0;
    bool isNextLoaded = false;
    const std::string bulk(100, 'x');  // Keeps the answer on the heap, where a freed one shows.
    manager->Prepare(
        AdSpace::Rewarded,
        [&, bulk](AdSpace, const std::string&) {
            // This replaces the very answer that runs, and finishes the order, which the next call removes.
            manager->Show2(AdSpace::Rewarded, {.OnFinish = [&](AdSpace) { ++rewards; }});
            // This adds an order while the manager is still inside the callback of the first one.
            manager->Prepare(
                AdSpace::Interstitial, [&](AdSpace, const std::string&) { isNextLoaded = true; }, {}, 0.1f, 1);
        },
        {}, 0.1f, 1);
    game.RunUntil([&] { return isNextLoaded; });
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(manager->isPrepared(AdSpace::Rewarded));
}

}  // namespace

}  // namespace redoubt::AdSystem
