#pragma once

#include "app/boot/base_initializer.h"
#include "online/requests/on_finished.h"

namespace redoubt {

/// Knows which referral milestones the player has claimed. The server keeps that as a text of flags, "1-0-1", which is
/// fetched after each registration; until then nothing counts as claimed and nothing can be.
class RewardManager : public Manager<RewardManager> {
public:
    static void GetReward(const OnFinished& onFinished = {});
    /// Marks the milestone as claimed on the server; on success the caller pays it. It fails while another claim is
    /// out, and for one that is claimed already. While the state is unknown it fetches that, and fails.
    static void SetRewardState(int index, const OnFinished& onFinished);
    static bool IsRewardRecieved(int index);
    static void ChangeRewardString(const std::string& text);

    /// The state's text with that milestone claimed too.
    static std::string WithClaim(std::vector<std::string> flags, int index);

private:
    void Initialize() override;

    std::optional<std::vector<std::string>> _referralRewards;
    bool _isClaiming = false;
};

}  // namespace redoubt
