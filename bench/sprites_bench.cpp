/*
 * Measures frames of a board of sprites that turn and move in every frame. The bench first
 * deactivates the other active top-level objects, then builds a board with its own camera and
 * gives MeasureFrames a least number of quads and a count of the rovers in view. It destroys the
 * board before the guard leaves scope and brings the others back.
 */
#include "bench/frame_costs.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace redoubt {
namespace {

/// Drives round in a circle.
class Rover : public Component {
public:
    void FrameUpdate() override {
        Object& host = Host();
        // The remainder keeps the angle below a full turn: at 350 degrees, a delta of 0.2 adds 18
        // and gives 8.
        host.SetLocalRotation(std::fmod(host.LocalRotation() + 90 * Time::Delta(), 360.f));
        host.SetLocalPosition(host.LocalPosition() + Direction(host.LocalRotation()) * Time::Delta());
    }
};

/// Sets aside whatever scene an earlier bench left, so that only the sprites are drawn, and brings it back after.
class AloneOnScreen {
public:
    AloneOnScreen() {
        for (Object* top : {&Scene::Root(), &Scene::Kept()}) {
            for (int i = 0; i < top->ChildCount(); ++i) {
                // Only active objects are noted, so that the destructor does not switch on what
                // was already off.
                if (Object& child = top->Child(i); child.IsActive()) _setAside.emplace_back(&child);
            }
        }
        for (const Ref<Object>& object : _setAside) object->SetActive(false);
    }
    ~AloneOnScreen() {
        for (const Ref<Object>& object : _setAside) {
            if (object) object->SetActive(true);
        }
    }
    // A copy would switch the objects back on when it died, while the bench was still running.
    AloneOnScreen(const AloneOnScreen&) = delete;
    AloneOnScreen& operator=(const AloneOnScreen&) = delete;

private:
    std::vector<Ref<Object>> _setAside;
};

void MovingSprites(benchmark::State& state) {
    // Must come before the board is created, or the board would be set aside too.
    const AloneOnScreen alone;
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
        // Three pictures against seven orders give 21 pairings before they repeat, so each picture
        // appears at each depth.
        sprite->SetPicture(pictures[i % std::size(pictures)]);
        sprite->SetOrder(i % 7);
    }
    // With the registered 2000, each frame must draw 2000 quads, and 1800 rovers must be in view
    // at the end.
    const auto count = static_cast<int>(state.range());
    const auto inSight = [&] {
        const Rect seen = Camera::Main()->VisibleArea();
        int shown = 0;
        for (int i = 0; i < board->ChildCount(); ++i) {
            const Vec2 at = board->Child(i).Position();
            shown += at.x >= seen.min.x && at.x <= seen.max.x && at.y >= seen.min.y && at.y <= seen.max.y;
        }
        return shown;
    };
    // The rovers start within sight and circle within about a cell of where they began.
    MeasureFrames(state, {.quads = static_cast<std::size_t>(count), .onScreen = inSight, .count = count * 9 / 10});
    board->Destroy();
}
BENCHMARK(MovingSprites)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace redoubt
