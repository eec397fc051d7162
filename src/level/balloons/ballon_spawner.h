#pragma once

#include <vector>

#include "app/utilities/reward_lists.h"
#include "engine/assets/template.h"
#include "engine/scene/component.h"

namespace redoubt {

class BallonAdReward;

/// Sends the balloon that offers a prize for an advertisement: at the waves that the level names, and one wave before
/// each at which the last attempts were lost.
class BallonSpawner : public Component {
public:
    static inline Ref<BallonSpawner> Instance;

    /// A balloon does not count down while this is set.
    bool isPause = false;

    /// Queues a balloon, to come in a moment.
    void setTimer();
    /// Draws a prize, which is paid when its message closes.
    void getTheReward();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void FrameUpdate() override;

private:
    void OnWaveStarted(int wave);
    void SpawnBallon();

    Template<BallonAdReward> _template;
    /// Only cash and extra powers can be paid during a match.
    std::vector<RewardWithChance> rewards;
    std::vector<int> waveIndexLose;
    float timer = 0;
    bool isInQueue = false;
};

}  // namespace redoubt
