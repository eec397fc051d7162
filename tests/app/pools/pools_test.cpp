/*
 * Checks the three object pools: PoolObjectManager with its named templates, the scene's
 * PoolManager, and FixedPoolManager for bullets. The fixture boots the first over a few small
 * templates. The tests take objects, give them back, sometimes twice, and compare identities and
 * child counts to see what was reused and what was made.
 */
#include <gtest/gtest.h>

#include "app/events/event_manager.h"
#include "app/pools/pool_manager.h"
#include "app/pools/pool_object_manager.h"
#include "combat/bullets/fixed_pool_manager.h"
#include "engine/scene/scene.h"
#include "level/themes/theme_loader.h"
#include "tests/engine/test_stage.h"
#include "tests/support/expected_errors.h"

namespace redoubt {
namespace {

class Pools : public testing::Test {
protected:
    // The documents are in place by now, since members are initialised before the constructor's
    // body runs, wherever they are declared.
    Pools() { Object::Create("Pools")->Add<PoolObjectManager>()->Boot(); }

    TestDocuments _documents{
        {"pools/effects/TestCrate", "PoolObjectComponent: {initialCount: 2}"},
        {"pools/effects/TestSpark", "PoolObjectLifeTime: {lifeTime: 0.5}"},
        {"pools/other/TestCrate", "children: {Later: }"},
        {"test_puff", "position: [1, 2]"},
        {"test_bullets", "FixedPoolManager: {bulletsInfo: [{Type: Simple, DefaultCount: 2, Atype: MgBullet}]}"},
        {"test_placer", "{position: [10, 10], AddObjectFromPool: {go: test_puff}}"},
    };
};

TEST_F(Pools, FillOnFirstUseThenGrowAndReuse) {
    const Ref<Object> first = PoolObjectManager::GetObject("TestCrate", Vec2(3, 4));
    const Ref<Object> holder = first->Parent();
    EXPECT_EQ(first->Position(), Vec2(3, 4));
    // Two folders hold a TestCrate. The one under effects wins, as the other has a child named
    // Later.
    EXPECT_FALSE(first->Find("Later"));
    // The first use makes the whole initial count of two, not just the object asked for.
    EXPECT_EQ(holder->ChildCount(), 2);

    PoolObjectManager::GetObject("TestCrate");
    PoolObjectManager::GetObject("TestCrate");
    PoolObjectManager::BackToPool(first);
    // Returned twice on purpose: the pool must hold it once, or the two calls below would both get
    // it.
    PoolObjectManager::BackToPool(first);
    EXPECT_EQ(holder->ChildCount(), 3);
    EXPECT_EQ(PoolObjectManager::GetObject("TestCrate"), first);
    EXPECT_NE(PoolObjectManager::GetObject("TestCrate"), first);
}

TEST_F(Pools, ActiveObjectsGoHomeAtALoadAndTheOthersAreForgotten) {
    const Ref<Object> active = PoolObjectManager::GetObject("TestCrate", Scene::Root());
    const Ref<Object> hidden = PoolObjectManager::GetObject("TestCrate", Scene::Root());
    // Both objects now hang in the scene. Only the active one is taken home by the event, so the
    // hidden one dies with the scene.
    hidden->SetActive(false);
    EventManager::Fire(EventKeys::ON_START_LOAD_LEVEL);
    Scene::Unload();

    EXPECT_FALSE(hidden);
    EXPECT_EQ(PoolObjectManager::GetObject("TestCrate"), active);
    // The pool must not hand out a reference to the destroyed object.
    EXPECT_TRUE(PoolObjectManager::GetObject("TestCrate"));
}

TEST_F(Pools, StrangersDoNoHarm) {
    EXPECT_FALSE(PoolObjectManager::GetObject("Nothing"));
    const Ref<Object> stranger = Object::Create("Stranger");
    // An object that came from no pool is simply switched off.
    PoolObjectManager::BackToPool(stranger);
    EXPECT_FALSE(stranger->IsActive());
}

TEST_F(Pools, ALifeTimeStartsAnewWithEachUse) {
    for (int use = 0; use < 2; ++use) {
        const Ref<Object> spark = PoolObjectManager::GetObject("TestSpark");
        // The life time is 0.5 seconds: still active at 0.4, gone at 0.6. Time carried over from
        // the first round would end the second too early.
        RunSeconds(0.4f);
        EXPECT_TRUE(spark->IsActive());
        RunSeconds(0.2f);
        EXPECT_FALSE(spark->IsActive());
    }
}

TEST_F(Pools, TheScenePoolNeverLendsOneObjectTwice) {
    const Ref<PoolManager> pool = Object::Create("ScenePool")->Add<PoolManager>();
    Template<>::Load("test_placer").Create();
    RunFrames(1);
    const Ref<Object> placed = pool->Host().Find("test_puff");
    // The placer stands at (10, 10) and the template's own position (1, 2) is added to it.
    EXPECT_EQ(placed->Position(), Vec2(11, 12));

    PoolManager::Push(placed);
    PoolManager::Push(placed);
    const auto puff = Template<>::Load("test_puff");
    EXPECT_EQ(PoolManager::Pop(puff), placed);
    EXPECT_NE(PoolManager::Pop(puff), placed);
}

TEST_F(Pools, BulletsAreMadeInBatchesFromTheThemesTemplate) {
    ThemeLoader theme;
    theme.typeToTemplate.Set(AssetType::MgBullet, Template<>::Load("test_puff"));
    ThemeLoader::Instance = theme;
    const Ref<Object> pool = Template<>::Load("test_bullets").Create();
    // The theme must be in place before this event, since the bullets are made from its templates.
    EventManager::Fire(EventKeys::ON_THEME_LOADED);

    const Ref<Object> first = FixedPoolManager::getOne(BulletType::Simple);
    FixedPoolManager::remove(first, BulletType::Simple);
    FixedPoolManager::remove(first, BulletType::Simple);
    for (int shot = 0; shot < 3; ++shot) FixedPoolManager::getOne(BulletType::Simple);
    // The first batch of two serves two shots and the third needs another batch, which makes four.
    // Had the double return counted twice, two objects would have served all three.
    EXPECT_EQ(pool->ChildCount(), 4);

    // The pool's list has no such bullet, so the result is null and one error is logged.
    EXPECT_FALSE(FixedPoolManager::getOne(BulletType::Tar));
    EXPECT_EQ(TakeLoggedErrors().size(), 1);
}

}  // namespace
}  // namespace redoubt
