/*
 * Checks rewarded advertisements from the network's answer up to the button a player taps. The
 * fixture starts a game and hands AdManager a ScriptedProvider, which keeps the callback of a show
 * call in "pending" until the test answers it. AdManager stops play while an advertisement shows,
 * passes on the answer and lets play run again. Further tests drive the real providers through
 * their network's signals, and the button through its wait dialog, where giving up must release
 * play and cancel the wait.
 */
#include <gtest/gtest.h>

#include "app/events/event_keys.h"
#include "app/events/event_manager.h"
#include "app/screens/ui_manager.h"
#include "engine/assets/template.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "level/clock/tickmanager.h"
#include "platform/settings.h"
#include "state/game_state_manager.h"
#include "state/record/game_state.h"
#include "store/ads/ad_manager.h"
#include "store/ads/ad_network_provider.h"
#include "store/ads/adv_reward_button.h"
#include "tests/support/test_game.h"

namespace redoubt {

namespace {

/// Stands in for a network: it has an advertisement when told so, and answers when told so, or inside the show call.
class ScriptedProvider : public mAdProvider {
public:
    bool isReady = true;
    bool answersAtOnce = false;
    int shows = 0;
    std::function<void(bool)> pending;

    void init() override {}
    void ShowInterstitial() override {}
    void ShowRewarded(std::function<void(bool)> onFinished) override {
        ++shows;
        // Stored before it is called, so both modes use the same callback. With answersAtOnce the
        // answer arrives before ShowRewarded has returned, an order the caller has to cope with.
        pending = std::move(onFinished);
        if (answersAtOnce) pending(true);
    }
    bool CanShowRewarded() const override { return isReady; }
    bool CanShowInterstitial() const override { return false; }
    void PrepareRewarded() override {}
    void ShowPrivacyOptionsForm() override {}
};

/// The game before the player has accepted the privacy policy, so that the scripted network is the only one.
class Advertisements : public ::testing::Test {
protected:
    Advertisements() {
        auto provider = std::make_unique<ScriptedProvider>();
        // The pointer has to be taken before the move. AdManager owns the provider from then on,
        // and the tests go on steering it through this.
        network = provider.get();
        AdManager::Init(std::move(provider));
    }

    /// What the game had heard by then, in order.
    std::string Watch(bool answer) {
        std::string heard;
        // Declared after "heard", so it is destroyed first. The subscriptions tied to it write
        // into that string by reference and must not outlast it.
        const Tracked listener;
        EventManager::Subscribe(EventKeys::ON_REWARDED_AD_WATCHED, listener, [&] { heard += "watched "; });
        AdManager::OnRewardedClosed.Connect(listener, [&] { heard += "closed "; });
        AdManager::ShowRewarded("test", [&](bool isWatched) { heard += isWatched ? "yes " : "no "; });
        if (!network->answersAtOnce) {
            // Both clocks have to stand still to count as held: the scene's time scale and the
            // playback speed of the match.
            heard += Time::Scale() == 0 && Tickmanager::PlaybackSpeed() == 0 ? "held " : "running ";
            network->pending(answer);
        }
        return heard;
    }

    TestGame game;
    ScriptedProvider* network = nullptr;
};

// A watched advertisement is announced first, then the caller gets its answer, then the closing is
// signalled. An unwatched one skips the announcement. When the answer comes inside the show call,
// there is no moment between to look at the clocks, so "held" is absent.
TEST_F(Advertisements, PlayIsHeldWhileOneShowsAndGoesOnHoweverItEnds) {
    EXPECT_EQ(Watch(true), "held watched yes closed ");
    EXPECT_EQ(Watch(false), "held no closed ");
    network->answersAtOnce = true;
    EXPECT_EQ(Watch(true), "watched yes closed ");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 1);
    EXPECT_FALSE(UIManager::isAdShow);
    // Three advertisements were shown, but the second was not watched.
    EXPECT_EQ(GameStateManager::State->videoAdWatched, 2);
}

/// Lets a test play the network's part.
template <class Provider>
class OpenProvider : public Provider {
public:
    using Provider::_network;
};

TEST_F(Advertisements, ANetworkProviderAnswersOnceAndAnErrorIsNo) {
    // One row says which provider to build, what its network does after the show call, and which
    // answers the caller should then have received.
    struct Case {
        bool isMediated;
        std::function<void(AdNetwork&)> network;
        std::vector<bool> answers;
    };
    const std::string id = "rewarded";
    const auto closed = [&](bool isWatched) {
        // Captures by value, because the returned function runs after this call, when the
        // parameter isWatched is gone.
        return [=](AdNetwork& network) { network.Closed.Emit(AdFormat::Rewarded, id, isWatched); };
    };
    // A network may report the same closing twice; the caller must still be answered once, or a
    // reward would be given twice.
    const auto twice = [&](bool isWatched) {
        return [=](AdNetwork& network) {
            network.Closed.Emit(AdFormat::Rewarded, id, isWatched);
            network.Closed.Emit(AdFormat::Rewarded, id, isWatched);
        };
    };
    const auto failed = [&](AdNetwork& network) { network.ShowFailed.Emit(AdFormat::Rewarded, id, "broken"); };
    const Case cases[] = {
        {false, twice(true), {true}}, {false, closed(false), {false}}, {false, failed, {false}},
        {true, twice(true), {true}},  {true, closed(false), {false}},  {true, failed, {false}},
    };
    for (const Case& each : cases) {
        std::unique_ptr<mAdProvider> provider;
        AdNetwork* network = nullptr;
        if (each.isMediated) {
            auto mediated = std::make_unique<OpenProvider<MediationAdProvider>>();
            // Taken while the concrete type is known, since the base class does not offer
            // _network. Moving the unique_ptr leaves the object where it is, so the address stays
            // valid.
            network = &mediated->_network;
            provider = std::move(mediated);
        } else {
            auto direct = std::make_unique<OpenProvider<AdNetworkProvider>>();
            network = &direct->_network;
            provider = std::move(direct);
        }
        provider->init();
        std::vector<bool> answers;
        provider->ShowRewarded([&](bool isWatched) { answers.push_back(isWatched); });
        each.network(*network);
        EXPECT_EQ(answers, each.answers) << (each.isMediated ? "mediated" : "direct");
    }
}

TEST_F(Advertisements, TheNetworkIdsComeFromTheSettings) {
    // Built before the setting is emptied, while the other provider is built after it. Both are
    // initialised later, so the different results show that the id is read on construction.
    AdNetworkProvider configured;
    Settings::Set("ad_rewarded_id", "");
    AdNetworkProvider unconfigured;
    for (AdNetworkProvider* provider : {&configured, &unconfigured}) provider->init();
    // Measured in real time, not the game's, to give the network two seconds to load.
    const double later = Time::RealNow() + 2;
    TestGame::RunUntil([&] { return Time::RealNow() > later; });
    EXPECT_TRUE(configured.CanShowRewarded());
    EXPECT_FALSE(unconfigured.CanShowRewarded());
}

/// A button that waits for its advertisement behind the wait dialog.
Ref<AdvRewardButton> WaitingButton() {
    const Ref<Object> hud = Template<>::Load("hud/ad_booster").Create();
    hud->SetActive(true);  // Outside an endless run it hides itself.
    return hud->Get<AdvRewardButton>();
}

TEST_F(Advertisements, AWaitGivenUpReleasesThePlayAndShowsNothingLater) {
    // Must be set before the press, or the advertisement would show at once and there would be no
    // wait to give up.
    network->isReady = false;
    const Ref<AdvRewardButton> button = WaitingButton();
    int answers = 0;
    button->Initialize([&](bool) { ++answers; }, "test", true);
    const Ref<Object> caption = button->Host().Find("Caption");

    button->Get<Button>()->Press();
    EXPECT_TRUE(UIManager::IsShowingUI(ScreenIds::UILoadingDialogPopUp));
    EXPECT_FALSE(caption->IsActive());
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 0);
    // Closing the dialog ends the wait: the caption returns and the match goes on.
    UIManager::GoBack();
    EXPECT_TRUE(caption->IsActive());
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 1);

    network->isReady = true;
    // The advertisement arrives after the player gave up, and must not open over the running
    // match.
    AdManager::OnRewardedLoaded.Emit();
    EXPECT_EQ(network->shows, 0);

    // Tapped again, it shows one advertisement, not one for each tap so far.
    network->isReady = false;
    button->Get<Button>()->Press();
    network->isReady = true;
    AdManager::OnRewardedLoaded.Emit();
    EXPECT_EQ(network->shows, 1);
    // The first tap was given up and gets no answer, so the callback runs once for two taps.
    network->pending(true);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 1);
}

TEST_F(Advertisements, TheBackKeyOnTheEarlyCloseNoticeReleasesThePlay) {
    // The notice stops the match without an advertisement being shown, so closing it with the back
    // key has to start the match again.
    AdvRewardButton::ExplainEarlyClose();
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 0);
    UIManager::GoBack();
    // The notice holds the match of its own accord too, until it has faded out.
    TestGame::RunUntil([] { return Tickmanager::PlaybackSpeed() == 1; }, 3);
}

}  // namespace

}  // namespace redoubt
