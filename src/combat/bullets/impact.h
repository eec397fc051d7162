#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace redoubt {

class Particles;

/// The emitters of one kind of hit. A scene has a single copy, which is moved to each hit and leaves its particles
/// there, so that a hail of shots creates and activates nothing.
class ImpactEffect : public Component {
public:
    static Ref<ImpactEffect> Of(Template<ImpactEffect> look);

    void Burst(Vec2 position, float scale);

    void OnCreated() override;

private:
    std::vector<Ref<Particles>> _emitters;
};

/// The sight and the sound of a hit: `{effect: bullets/impacts/sparks, sound: machine-gun-hit}`. Either may be missing.
class Impact {
public:
    void Show(Vec2 position, float scale = 1);
    /// Finds, or makes, the scene's copy of its effect, which otherwise the first `Show` does.
    void Prepare();

    void Describe(Fields& fields) { FIELDS(_effect, _sound); }

private:
    Template<ImpactEffect> _effect;
    Sound _sound;
    Ref<ImpactEffect> _emitters;
};

}  // namespace redoubt
