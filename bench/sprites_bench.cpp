#include "bench/frame_costs.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"

namespace redoubt {
namespace {

/// Drives round in a circle.
class Rover : public Component {
public:
    void FrameUpdate() override {
        Object& host = Host();
        host.SetLocalRotation(std::fmod(host.LocalRotation() + 90 * Time::Delta(), 360.f));
        host.SetLocalPosition(host.LocalPosition() + Direction(host.LocalRotation()) * Time::Delta());
    }
};

void MovingSprites(benchmark::State& state) {
    const Picture pictures[] = {Picture::Named("battle/turrets/mg_1"), Picture::Named("battle/enemies/heavy1"),
                                Picture::Named("battle/effects/coin")};
    const Ref<Object> board = Object::Create("Board");
    board->Add<Camera>()->SetSize(8);
    for (int i = 0; i < state.range(); ++i) {
        const Ref<Object> object = Object::Create("Rover", board);
        object->SetLocalPosition({Random::Looks().Range(-12.f, 12.f), Random::Looks().Range(-6.f, 6.f)});
        object->SetLocalRotation(Random::Looks().Range(0.f, 360.f));
        object->Add<Rover>();
        const Ref<Sprite> sprite = object->Add<Sprite>();
        sprite->SetPicture(pictures[i % std::size(pictures)]);
        sprite->SetOrder(i % 7);
    }
    MeasureFrames(state);
    board->Destroy();
}
BENCHMARK(MovingSprites)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace redoubt
