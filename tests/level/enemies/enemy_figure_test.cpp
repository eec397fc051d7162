#include "level/enemies/views/enemy_figure.h"

#include <cstring>

#include "engine/render/camera.h"
#include "engine/render/draw_frame.h"
#include "engine/render/painter.h"
#include "engine/render/particles.h"
#include "level/enemies/views/enemy_render.h"
#include "level/themes/theme_loader.h"
#include "tests/engine/test_stage.h"
#include "tests/level/enemies/test_road.h"

namespace redoubt {
namespace {

/// What a view's figure paints, with the groups listed as the last frame left them.
std::vector<Painter::Vertex> Painted(const EnemyRender& view) {
    Painter painter;
    painter.Begin();
    view.GetSortingGroup().Draw(painter, View{.toScreen = Camera::Main()->ToScreen()});
    return {painter.Vertices().begin(), painter.Vertices().end()};
}

bool SameBits(const std::vector<Painter::Vertex>& a, const std::vector<Painter::Vertex>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Painter::Vertex)) == 0);
}

class EnemyFigureTest : public TestRoad {
protected:
    /// Every kind of enemy, each beside a twin of its view whose figure is switched off, so that its animator poses
    /// its objects and its overlays paint themselves: over two seconds of walking and clips, with and without what
    /// lies over them (a badge, tar, frost and the flashes of hits), both paint the same, to the bit.
    void PaintsEveryKindAsItsObjectsWould(const std::string& theme) {
        inGameTheme = theme;
        Start();
        Tickmanager::SetPlaybackSpeed(1);
        struct Pair {
            EnemyType type;
            std::shared_ptr<EnemyVar> enemy;
            Ref<EnemyRender> view;
            Ref<EnemyRender> twin;
        };
        std::vector<Pair> pairs;
        for (const EnemyType type : ValuesOf<EnemyType>()) {
            const std::shared_ptr<EnemyVar> enemy = Spawn(type);
            const Template<>* dressed =
                ThemeLoader::Instance->typeToTemplate.Find(EnemyManager::GetEnemyBaseData(type).Atype);
            const Ref<EnemyRender> twin = dressed != nullptr
                                              ? dressed->As<EnemyRender>().CreateInactive()
                                              : EnemyManager::GetEnemyBaseData(type)._template.CreateInactive();
            twin->Host().Find("Figure")->Get<EnemyFigure>()->SetEnabled(false);
            twin->Init(enemy, enemy->Go->GetSortingGroup().Order());
            pairs.push_back({type, enemy, enemy->Go, twin});
        }
        for (const Pair& pair : pairs) {
            EXPECT_TRUE(pair.view->Host().Find("Figure")->Get<EnemyFigure>()->IsInCharge()) << NameOf(pair.type);
            // Dust and sparks are strewn at random, and each view draws its own numbers.
            for (const Ref<EnemyRender>& view : {pair.view, pair.twin}) {
                if (const Ref<Object> dust = view->Host().Find("Figure/Body/Dust")) dust->SetActive(false);
                view->Host().Find("Figure/HitParticle")->Get<Particles>()->SetEnabled(false);
            }
        }
        for (int frame = 0; frame < 120; ++frame) {
            // Halfway, tar and frost lie over them: the frost shows the hull's picture of the frame before. The
            // flash of a hit, which both see in their one record, shows the hull as it was hit.
            for (const Pair& pair : pairs) {
                for (const Ref<EnemyRender>& view : {pair.view, pair.twin}) {
                    view->LevelActive(frame >= 30 && frame < 100);
                    view->SetActiveTar(frame >= 60);
                    view->SetActiveFreeze(frame >= 60 && frame < 110);
                }
                if (frame == 20 || frame == 75) ++pair.enemy->blows;
            }
            RunFrames(1);
            PaintFrame();
            for (const Pair& pair : pairs) {
                ASSERT_TRUE(SameBits(Painted(*pair.view), Painted(*pair.twin)))
                    << NameOf(pair.type) << " in frame " << frame;
            }
        }
        // By then each has come into sight.
        for (const Pair& pair : pairs) EXPECT_FALSE(Painted(*pair.view).empty()) << NameOf(pair.type);
    }
};

TEST_F(EnemyFigureTest, PaintsEveryKindAsItsObjectsWouldFrameAfterFrame) {
    PaintsEveryKindAsItsObjectsWould("");
}

TEST_F(EnemyFigureTest, PaintsAThemesDressAsItsObjectsWould) {
    PaintsEveryKindAsItsObjectsWould("winter");
}

/// The road bends north halfway, at x = 10.5.
class EnemyHeadingTest : public TestRoad {
protected:
    EnemyHeadingTest() {
        layout.Waypoints.WaypointsDatas = {{.Points = {{0, 0}, {kLength / 2, 0}, {kLength / 2, 6}, {kLength / 2, 8}}}};
        for (int y = 1; y <= 8; ++y) Add(layout.PathCells, {kLength / 2, y}).PathType = PathType::StraightDirt;
    }
};

TEST_F(EnemyHeadingTest, TurnsToEachStretchItComesOntoOrIsPutOn) {
    Start();
    Tickmanager::SetPlaybackSpeed(1);
    const std::shared_ptr<EnemyVar> enemy = Spawn(EnemyType::SimpleSoldier);
    const Ref<EnemyRender> view = enemy->Go;
    RunFrames(2);
    EXPECT_NEAR(view->Heading(), 0, 0.1f);
    TestGame::RunUntil([&] { return enemy->pos.y > 2; });
    RunSeconds(1);
    EXPECT_NEAR(view->Heading(), 90, 0.1f);
    // Put back on the first stretch, as a jump along the path does: it faces along it again.
    enemy->pointIndex = EnemyECS::GetPointIndex(enemy->wayPointIndex, 1);
    enemy->pos = EnemyECS::GetPosition(enemy->pointIndex - 1);
    RunSeconds(1);
    EXPECT_NEAR(std::remainder(view->Heading(), 360.0f), 0, 0.1f);
}

}  // namespace
}  // namespace redoubt
