#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class SoundSource;

/// Keeps the `SoundSource` beside it silent while the match is held: the loop of something on the board, a flame's
/// roar or a carrier's rotor, stands still with it.
class HeldSound : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;

private:
    void Follow(int speed);

    Ref<SoundSource> _source;
    /// The source's own.
    float _volume = 1;
};

}  // namespace redoubt
