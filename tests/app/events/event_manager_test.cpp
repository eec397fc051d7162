/*
 * Checks how EventManager delivers events: how subscriptions add up, how they follow a component's
 * activation, and what a dispatch does when its listeners change or throw. Handlers count their
 * calls or fail the test outright if they run at all.
 */
#include "app/events/event_manager.h"

#include <gtest/gtest.h>

#include "engine/scene/component.h"

namespace redoubt {
namespace {

using namespace EventKeys;

// Subscribes anew at each activation and counts what it hears.
struct Listener : Component {
    void OnActivated() override { EventManager::SubscribeWhileActive(ON_TICKET_CHANGED, this, &Listener::Hear); }
    void Hear() { ++heard; }

    int heard = 0;
};

TEST(EventManager, OneUnSubscribeUndoesOneSubscribe) {
    Listener listener;
    EventManager::Subscribe(ON_MONEY_CHANGED, &listener, &Listener::Hear);
    EventManager::Subscribe(ON_MONEY_CHANGED, &listener, &Listener::Hear);
    EventManager::Fire(ON_MONEY_CHANGED);
    EXPECT_EQ(listener.heard, 2);

    // Takes away one of the two equal subscriptions, so the next event adds one to the count: 2
    // becomes 3.
    EventManager::UnSubscribe(ON_MONEY_CHANGED, listener, &Listener::Hear);
    EventManager::Fire(ON_MONEY_CHANGED);
    EXPECT_EQ(listener.heard, 3);
}

TEST(EventManager, SubscriptionsFollowActivation) {
    const Ref<Listener> listener = Object::Create("Listener")->Add<Listener>();
    for (const bool active : {true, false, true}) {
        listener->SetActive(active);
        EventManager::Fire(ON_TICKET_CHANGED);
    }
    // Heard while active, missed while inactive, heard again. A subscription left over from the
    // first activation would make it 3.
    EXPECT_EQ(listener->heard, 2);
}

TEST(EventManager, SkipsWhatIsDestroyedOrAddedDuringADispatch) {
    // Optional, so that the first handler can destroy this listener in the middle of the dispatch.
    std::optional<Tracked> doomed(std::in_place);
    std::vector<int> heard;
    const auto& event = ON_LEVEL_EDITOR_WAYPOINT_ADD_POINT;
    const Tracked listener;
    EventManager::Subscribe(event, listener, [&](int path, int point) {
        heard = {path, point};
        doomed.reset();
        // Added during the dispatch, so it must not hear the event that is under way.
        EventManager::Subscribe(event, listener, [] { ADD_FAILURE(); });
    });
    EventManager::Subscribe(event, *doomed, [] { ADD_FAILURE(); });
    EventManager::Fire(event, 3, 7);
    EXPECT_EQ(heard, (std::vector{3, 7}));
}

TEST(EventManager, AFailureEndsTheDispatchOnlyWithoutAPayload) {
    int heard = 0;
    const Tracked listener;
    // The handler that throws is subscribed first, so the count tells whether the dispatch went on
    // after it.
    const auto subscribeBoth = [&](const auto& event) {
        EventManager::Subscribe(event, listener, [] { throw std::runtime_error("broken"); });
        EventManager::Subscribe(event, listener, [&] { ++heard; });
    };
    subscribeBoth(ON_SPLASH_END);
    subscribeBoth(START_TUTORIAL);

    EXPECT_THROW(EventManager::Fire(ON_SPLASH_END), std::runtime_error);
    EventManager::Fire(ON_POWERUP_FINISHED, nullptr);  // It shares the tutorial's number.
    EXPECT_EQ(heard, 0);
    EventManager::Fire(START_TUTORIAL, "first-level");
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace redoubt
