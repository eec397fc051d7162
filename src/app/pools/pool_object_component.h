#pragma once

#include <string>

#include "engine/scene/component.h"

namespace redoubt {

/// On the top object of everything that comes from `PoolObjectManager`. A template that needs none of its settings can
/// leave it out: the pool adds it.
class PoolObjectComponent : public Component {
public:
    /// The id of its pool.
    const std::string& ObjectId() const { return _poolId; }
    void SetId(std::string id) { _poolId = std::move(id); }
    int InitialCount() const { return _initialCount; }
    bool IsInPool() const { return _isInPool; }

    /// Clears its state when it is made and each time it has gone back.
    virtual void ResetObject() {}

    void Describe(Fields& fields) override;
    /// An override calls this too.
    void OnActivated() override;

private:
    friend class PoolSystem;

    /// Copies made together when the pool is first used.
    int _initialCount = 1;
    bool _backToPoolOnSceneChange = true;
    std::string _poolId;
    bool _isInPool = false;
};

/// A pooled object that goes back by itself after some seconds of game time.
class PoolObjectLifeTime : public PoolObjectComponent {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void FrameUpdate() override;

private:
    float _lifeTime = 0;
    float _lifeTimer = 0;
};

}  // namespace redoubt
