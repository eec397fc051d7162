#include <cmath>

#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "level/clock/tickmanager.h"

namespace redoubt {

/// Runs the belt's tread under the cards, unless the match is held.
class ConveyorBeltScroller : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(texture, speedMultiplayer); }

    void FrameUpdate() override {
        if (Tickmanager::PlaybackSpeed() == 0) return;
        _offset = std::fmod(_offset - speedMultiplayer * Time::Delta(), 1.0f);
        texture->SetScroll({0, _offset});
    }

private:
    Ref<Image> texture;
    /// In tiles a second.
    float speedMultiplayer = 1;
    float _offset = 0;
};

REGISTER_COMPONENT(ConveyorBeltScroller);

}  // namespace redoubt
