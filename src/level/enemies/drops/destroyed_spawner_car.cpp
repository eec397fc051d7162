#include "app/pools/pool_object_manager.h"
#include "engine/animation/animator.h"
#include "level/waves/wave_spawner.h"

namespace redoubt {

/// The wreck that a spawner's passengers climb out of. It lies there until the wave ends.
class DestroyedSpawnerCar : public Component {
public:
    void OnActivated() override {
        WaveSpawner::OnWaveEnded.Connect(Activation(), [this] { WhileActive(Vanish()); });
    }

private:
    Task Vanish() {
        Get<Animator>()->Trigger("DestroyedSpawnerCar_2");
        co_await Seconds(0.3f);
        PoolObjectManager::BackToPool(Host());
    }
};

REGISTER_COMPONENT(DestroyedSpawnerCar);

}  // namespace redoubt
