#include "bench/frame_costs.h"
#include "engine/assets/template.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"

namespace redoubt {
namespace {

/// A page with a list of a hundred rows: some five hundred boxes.
void BusyScreen(benchmark::State& state) {
    Object& page = Blueprint::Named("kit/page").Create(nullptr, false);
    page.Add<Canvas>();
    const Object& list = Blueprint::Named("kit/list").Create(page.Find("Body"), false);
    list.Get<Box>()->SetWidth(800);
    for (int i = 0; i < 100; ++i) {
        const Object& row = Blueprint::Named("kit/row").Create(list.Find("Content"), false);
        for (const Ref<Label>& label : row.GetAllInChildren<Label>()) label->SetNumber(i * 1234);
    }
    MeasureFrames(state);
    page.Destroy();
}
BENCHMARK(BusyScreen)->Unit(benchmark::kMillisecond);

/// Five hundred colliders, of which every tenth is a trigger that touches its neighbours.
void Triggers(benchmark::State& state) {
    for (int i = 0; i < 500; ++i) {
        const Ref<BoxCollider> collider = Object::Create("Cell")->Add<BoxCollider>();
        collider->SetPosition(Vec2(i % 25, i / 25));
        collider->SetTrigger(i % 10 == 0);
    }
    MeasureFrames(state);
    Scene::Root().DestroyChildren();
}
BENCHMARK(Triggers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace redoubt
