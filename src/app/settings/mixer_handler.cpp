#include "app/game/game_manager.h"

namespace redoubt {
namespace {

/// Hands the saved volumes to the mixer when its scene starts.
class MixerHandler : public Component {
    void OnStart() override { GameManager::SetVolume(); }
};

REGISTER_COMPONENT(MixerHandler);

}  // namespace
}  // namespace redoubt
