#pragma once

namespace redoubt {

/// Sends again the scores that did not reach the server.
class RequestQueueManager {
public:
    static void requestQueue() {}
};

}  // namespace redoubt
