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
    void Prepare(const std::string&, AdSpace space, SpaceCallback onLoad, MessageCallback) override { onLoad(space); }
    void Show(const std::string&, AdSpace space, ShowCallbacks callbacks) override {
        _fails ? callbacks.OnShowError(space, "broken") : callbacks.OnFinish(space);
    }
    void ShowNativeBanner(const std::string&, AdSpace, SpaceCallback, MessageCallback) override {}

private:
    std::string _name;
    bool _fails;
};

TEST(Mediation, TheNextBestIsShownWhenTheBestFails) {
    TestGame game;
    const Ref<Object> host = Object::Create("Mediation");
    host->KeepAcrossScenes();
    const Ref<AdManager> manager = host->Add<AdManager>();
    manager->Config.emplace();
    for (const int priority : {3, 7, 1}) {
        const std::string name = std::to_string(priority);
        ProviderUtil::Register([name] { return std::make_unique<ScriptedAdapter>(name, name == "7"); });
        manager->Config->AddEntry(name, priority, 0, {AdSpace::Rewarded});
    }
    manager->Initialise();
    std::vector<std::string> heard;
    const auto hear = [&](const std::string& text) { heard.push_back(text); };
    manager->OnShowError.Connect(manager, hear);
    manager->OnReward.Connect(manager, hear);

    int rewards = 0;
    manager->AutoShowAd(AdSpace::Rewarded, {.TryToLoad = 2, .WaitForBest = 0.1f, .OnFinish = [&] { ++rewards; }});
    game.RunUntil([&] { return rewards > 0 && manager->isPrepared(AdSpace::Rewarded); });
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"7 Rewarded broken", "3 Rewarded"}));
}

TEST(Mediation, AnAnswerMayShowItsOrderAndPlaceAnotherWhileTheOrdersAreWalked) {
    TestGame game;
    const Ref<Object> host = Object::Create("Mediation");
    host->KeepAcrossScenes();
    const Ref<AdManager> manager = host->Add<AdManager>();
    manager->Config.emplace();
    ProviderUtil::Register([] { return std::make_unique<ScriptedAdapter>("5", false); });
    manager->Config->AddEntry("5", 5, 0, {AdSpace::Rewarded, AdSpace::Interstitial});
    manager->Initialise();

    int rewards = 0;
    bool isNextLoaded = false;
    const std::string bulk(100, 'x');  // Keeps the answer on the heap, where a freed one shows.
    manager->Prepare(
        AdSpace::Rewarded,
        [&, bulk](AdSpace, const std::string&) {
            // This replaces the very answer that runs, and finishes the order, which the next call removes.
            manager->Show2(AdSpace::Rewarded, {.OnFinish = [&](AdSpace) { ++rewards; }});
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
