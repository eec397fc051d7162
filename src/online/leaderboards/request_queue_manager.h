#pragma once

#include "app/boot/base_initializer.h"
#include "modes/endless/endless_data.h"

namespace redoubt {

/// Sends again, every `timer` seconds, the endless scores whose posts failed.
class RequestQueueManager : public Manager<RequestQueueManager> {
public:
    /// One pass now. It leaves out the scores that an earlier pass is still sending.
    static void requestQueue();

    void Describe(Fields& fields) override;
    void FrameUpdate() override;

private:
    void Initialize() override { requestQueue(); }
    std::vector<EndlessSetLeaderboardData> Waiting() const;
    void Resend(int64_t total);

    float _timer = 60;
    float _sincePass = 0;
    std::vector<EndlessSetLeaderboardData> _inFlight;
};

}  // namespace redoubt
