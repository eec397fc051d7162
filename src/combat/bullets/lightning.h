#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace redoubt {

class LightningBolt;
struct EnemyVar;

/// One arc of a tesla's chain, from the scene's pool. Its chain moves and ticks it.
class Lightning : public Component {
public:
    struct End {
        /// Where it is, or last was.
        Vec2 position{};
        /// It follows this one for as long as that lives.
        std::shared_ptr<EnemyVar> enemy{};

        void Follow();
    };

    bool isActive = false;

    void Init(End from, End to, float seconds);
    void move();
    void Tick();
    /// Gives it back to the pool, after which its chain must forget it.
    void deactive();

    void Describe(Fields& fields) override;

private:
    Ref<LightningBolt> lr;
    /// The glows at its ends.
    Ref<Object> realStart;
    Ref<Object> realEnd;

    End start;
    End end;
    /// Ticks left.
    int lifeTime = 0;
};

}  // namespace redoubt
