#include <gmock/gmock.h>

#include "engine/assets/template.h"
#include "engine/scene/scene.h"
#include "engine/tasks/task.h"
#include "tests/engine/test_stage.h"
#include "tests/support/expected_errors.h"

namespace redoubt {
namespace {

std::string story;

/// Tells each of its hooks, and in one of them may destroy its own object.
class Teller : public Component {
public:
    std::string diesIn;
    OptionalRef<Teller> neighbour;

    void Describe(Fields& fields) override { FIELDS(diesIn, neighbour); }
    void OnCreated() override { Tell("created"); }
    void OnActivated() override { Tell("on"); }
    void OnStart() override { Tell("start"); }
    void FrameUpdate() override { Tell("update"); }
    void OnDeactivated() override { Tell("off"); }
    void OnDestroyed() override { Tell(neighbour ? "gone-beside-" + neighbour->Host().Name() : "gone"); }

private:
    void Tell(const std::string& hook) {
        story += Host().Name() + ":" + hook + " ";
        if (hook == diesIn) Host().Destroy();
    }
};
REGISTER_COMPONENT(Teller);

/// Each test tells its own story: what the scene's closing after the last one told is no part of it.
class LifecycleTest : public testing::Test {
protected:
    LifecycleTest() { story.clear(); }
};

TEST_F(LifecycleTest, HooksRunInsideTheActivationThroughChildren) {
    const TestDocuments documents{{"a", "{active: false, Teller: {}, children: {b: {Teller: {}}}}"}};
    const Ref<Object> copy = Template<>::Load("a").Create();
    RunFrames(1);
    EXPECT_EQ(story, "");

    copy->SetActive(true);
    EXPECT_EQ(std::exchange(story, ""), "a:created b:created a:on b:on ");
    RunFrames(1);
    copy->SetActive(false);
    copy->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(story, "a:start b:start a:update b:update a:off b:off a:on b:on a:update b:update ");
}

TEST_F(LifecycleTest, AnObjectMayDestroyItselfInAnyHook) {
    const std::pair<std::string, std::string> cases[] = {
        {"created", "x:created x:gone "},
        {"on", "x:created x:on x:off x:gone "},
        {"start", "x:created x:on x:start x:off x:gone "},
        {"update", "x:created x:on x:start x:update x:off x:gone "},
    };
    for (const auto& [hook, expected] : cases) {
        const Ref<Object> object = Object::Create("x");
        object->SetActive(false);
        object->Add<Teller>()->diesIn = hook;
        object->SetActive(true);
        RunFrames(2);
        EXPECT_EQ(std::exchange(story, ""), expected);
        EXPECT_FALSE(object);
    }
}

TEST_F(LifecycleTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
    struct Careless : Component {
        void FrameUpdate() override { Get<Teller>()->SetActive(false); }
    };
    Object::Create("first")->Add<Careless>();
    Object::Create("second")->Add<Teller>();
    RunFrames(1);
    EXPECT_THAT(TakeLoggedErrors(), testing::ElementsAre(testing::ContainsRegex("Careless on /first.*Ref<Teller>")));
    EXPECT_THAT(story, testing::HasSubstr("second:update"));
}

/// Tells of its late updates, by its object's name.
struct Late : Component {
    void LateUpdate() override { story += Host().Name() + " "; }
    void Aside(bool aside) { SetLateUpdateAside(aside); }
};

/// So many that tell of their late updates, each on an object of its own named by its place: 0, 1, 2...
std::vector<Ref<Late>> LateOnes(int count) {
    std::vector<Ref<Late>> late;
    for (int i = 0; i < count; ++i) late.push_back(Object::Create(std::to_string(i))->Add<Late>());
    return late;
}

/// The late updates of a frame, in their order.
std::string LateUpdates() {
    story.clear();
    RunFrames(1);
    return story;
}

TEST_F(LifecycleTest, ALateUpdateSetAsideIsPassedByAndTakenUpInItsOldPlace) {
    const std::vector<Ref<Late>> late = LateOnes(3);
    EXPECT_EQ(LateUpdates(), "0 1 2 ");
    late[1]->Aside(true);
    EXPECT_EQ(LateUpdates(), "0 2 ");
    late[1]->Aside(false);
    EXPECT_EQ(LateUpdates(), "0 1 2 ");

    // Switched off and on again it stays aside, and joins the pass at its end, as any component that starts to run.
    late[1]->Aside(true);
    late[1]->SetActive(false);
    late[1]->SetActive(true);
    EXPECT_EQ(LateUpdates(), "0 2 ");
    late[1]->Aside(false);
    EXPECT_EQ(LateUpdates(), "0 2 1 ");
}

// A pass closes up the places of those that stopped only once they are many; until then it passes them by.
TEST_F(LifecycleTest, WhatStopsAndStartsAgainRunsOnceInTheOrderItStarted) {
    const std::vector<Ref<Late>> late = LateOnes(20);
    EXPECT_EQ(LateUpdates(), "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 ");
    // One gap among twenty is passed by; three are closed up, which moves those after them.
    late[3]->SetActive(false);
    EXPECT_EQ(LateUpdates(), "0 1 2 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 ");
    late[3]->SetActive(true);
    late[5]->SetActive(false);
    late[7]->SetActive(false);
    EXPECT_EQ(LateUpdates(), "0 1 2 4 6 8 9 10 11 12 13 14 15 16 17 18 19 3 ");
    // Each that moved is still found where it now stands.
    late[19]->SetActive(false);
    late[3]->SetActive(false);
    late[7]->SetActive(true);
    EXPECT_EQ(LateUpdates(), "0 1 2 4 6 8 9 10 11 12 13 14 15 16 17 18 7 ");
    late[5]->SetActive(true);
    EXPECT_EQ(LateUpdates(), "0 1 2 4 6 8 9 10 11 12 13 14 15 16 17 18 7 5 ");
}

TEST(Scene, UnloadsByDeactivatingAllAndThenDestroying) {
    const TestDocuments documents{
        {"scenes/Old", "children: {a: {Teller: {}}, b: {Teller: {neighbour: a}}, kept: {}}"},
        {"scenes/New", "children: {c: {Teller: {}}}"},
    };
    Scene::Load("Old");
    RunFrames(1);
    const Ref<Object> kept = Scene::Root().Find("kept");
    kept->KeepAcrossScenes();
    story.clear();

    EXPECT_FALSE(Scene::Load("Missing"));
    EXPECT_EQ(TakeLoggedErrors().size(), 1);
    Scene::Load("New");
    RunFrames(1);
    EXPECT_EQ(story, "a:update b:update a:off b:off a:gone b:gone-beside-a c:created c:on c:start ");
    EXPECT_EQ(Scene::Name(), "New");
    EXPECT_TRUE(kept);
}

// A game closed in the middle of its work, as when a second one is booted in the same process.
TEST(Scene, ClosingEndsWhatWasKeptAcrossScenes) {
    const Ref<Object> service = Object::Create("service");
    service->KeepAcrossScenes();
    bool isLoaded = false;
    After(service, 1, [&] { isLoaded = true; });
    RunFrames(1);
    Scene::Close();
    RunSeconds(2);
    EXPECT_FALSE(service);
    EXPECT_FALSE(isLoaded) << "its waiting work ends with it";
}

TEST(Object, FollowsItsParentAndCanChangeItInPlace) {
    const Ref<Object> arm = Object::Create("arm");
    const Ref<Object> hand = Object::Create("hand", arm);
    hand->SetLocalPosition({1, 0});
    EXPECT_EQ(hand->Position(), Vec2(1, 0));
    arm->SetLocalRotation(90);
    arm->SetLocalScale(2);
    hand->SetParentInPlace(nullptr);
    EXPECT_LT(glm::distance(hand->LocalPosition(), Vec2(0, 2)), 1e-5);
    EXPECT_EQ(hand->LocalRotation(), 90);
}

TEST(Object, WhatWasSwitchedOffFollowsTheMovesItMissed) {
    const Ref<Object> arm = Object::Create("arm");
    const Ref<Object> hand = Object::Create("hand", arm);
    const Ref<Object> finger = Object::Create("finger", hand);
    finger->SetLocalPosition({1, 0});
    EXPECT_EQ(finger->Position(), Vec2(1, 0));
    hand->SetActive(false);
    arm->SetLocalPosition({5, 0});
    EXPECT_EQ(finger->Position(), Vec2(6, 0)) << "asked while off";
    arm->SetLocalPosition({7, 0});
    hand->SetActive(true);
    EXPECT_EQ(finger->Position(), Vec2(8, 0)) << "asked once on again";
    arm->SetActive(false);
    arm->SetLocalPosition({0, 0});
    arm->SetActive(true);
    EXPECT_EQ(finger->Position(), Vec2(1, 0)) << "moved while all were off";

    const Ref<Object> other = Object::Create("other");
    other->SetLocalPosition({0, 3});
    EXPECT_EQ(finger->Position(), Vec2(1, 0)) << "untouched by another's move";
    hand->SetParent(other);
    EXPECT_EQ(finger->Position(), Vec2(1, 3)) << "moved with its new parent";
}

TEST(Object, AMoveOfOneWithNothingBelowItReachesItAndWhatItLaterHolds) {
    const Ref<Object> board = Object::Create("board");
    const Ref<Object> bar = Object::Create("bar", board);
    const Ref<Object> other = Object::Create("other", board);
    other->SetLocalPosition({0, 1});
    EXPECT_EQ(other->Position(), Vec2(0, 1));
    bar->SetLocalPosition({1, 0});
    EXPECT_EQ(bar->Position(), Vec2(1, 0));
    EXPECT_EQ(other->Position(), Vec2(0, 1));
    bar->SetLocalPosition({2, 0});
    EXPECT_EQ(bar->Position(), Vec2(2, 0)) << "asked again after a move of its own";

    const Ref<Object> fill = Object::Create("fill", bar);
    fill->SetLocalPosition({0, 3});
    EXPECT_EQ(fill->Position(), Vec2(2, 3)) << "below one that moved while it held nothing";
    bar->SetLocalPosition({4, 0});
    EXPECT_EQ(fill->Position(), Vec2(4, 3)) << "moved with what it holds now";
    board->SetLocalPosition({0, 5});
    EXPECT_EQ(other->Position(), Vec2(0, 6));
    EXPECT_EQ(fill->Position(), Vec2(4, 8));

    // Under its next parent it is placed from that parent's space, which may have moved while nothing was below it.
    const Ref<Object> lone = Object::Create("lone");
    lone->SetLocalPosition({7, 0});
    fill->SetParent(lone);
    EXPECT_EQ(fill->Position(), Vec2(7, 3));
}

TEST(Object, AMoveOfOneWithOthersBelowItLeavesWhatIsAboveItAndReachesWhatIsBelow) {
    const Ref<Object> arm = Object::Create("arm");
    const Ref<Object> hand = Object::Create("hand", arm);
    const Ref<Object> finger = Object::Create("finger", hand);
    const Ref<Object> nail = Object::Create("nail", finger);
    hand->SetLocalPosition({1, 0});
    EXPECT_EQ(hand->Position(), Vec2(1, 0));
    finger->SetLocalPosition({0, 1});
    EXPECT_EQ(hand->Position(), Vec2(1, 0)) << "above the move";
    EXPECT_EQ(nail->Position(), Vec2(1, 1)) << "below the move";

    // Its parent was out of date at the move: asked, it follows what moved above it all the same.
    arm->SetLocalPosition({5, 0});
    finger->SetLocalPosition({0, 2});
    EXPECT_EQ(hand->Position(), Vec2(6, 0));
    EXPECT_EQ(nail->Position(), Vec2(6, 2));
    arm->SetLocalRotation(90);
    finger->SetLocalPosition({0, 3});
    EXPECT_LT(glm::distance(nail->Position(), Vec2(2, 1)), 1e-5);
    EXPECT_LT(glm::distance(hand->Position(), Vec2(5, 1)), 1e-5);
}

}  // namespace
}  // namespace redoubt
