#include "level/clock/tickmanager.h"

namespace redoubt {

/// A developer's aid: put it in a scene to hold the match at one speed.
class PlaybackTest : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(playbackSpeed); }
    void FrameUpdate() override { Tickmanager::SetPlaybackSpeed(playbackSpeed); }

private:
    int playbackSpeed = 1;
};

REGISTER_COMPONENT(PlaybackTest);

}  // namespace redoubt
