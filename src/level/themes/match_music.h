#pragma once

#include "base/ordered_map.h"
#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "records/cell_kinds.h"

namespace redoubt {

/// Plays the music of the level's landscape through the `SoundSource` beside it. It goes by the ground, so a level
/// from the editor or the catalogue has its music too. A ground that is not listed keeps the source's own piece.
class MatchMusic : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    OrderedMap<BackgroundType, Sound> _byGround;
};

}  // namespace redoubt
