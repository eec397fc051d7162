#pragma once

#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"

namespace redoubt {

class SortingGroup;

/// An enemy's end: a burst, and remains that lie where it fell.
class DeathParticle : public Component {
public:
    /// The remains keep the enemy's layer, so that they stay on its bridge, but lie under the living.
    void Play(Vec2 position, float heading, SortingLayer layer);

    void Describe(Fields& fields) override;

private:
    Ref<SortingGroup> _sortingGroup;
};

/// Puts an effect back in the scene's pool some seconds after it was shown.
class DeathParticleManager : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override { lifeTime = LifeTime; }
    void FrameUpdate() override;

private:
    float LifeTime = 1;
    float lifeTime = 0;
};

}  // namespace redoubt
