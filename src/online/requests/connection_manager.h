#pragma once

#include "app/boot/base_initializer.h"
#include "online/requests/api_names.h"

namespace redoubt {

class RequestHandler;

/// Polls the requests that send by themselves whenever they have something to say: the purchase log.
class ConnectionManager : public Manager<ConnectionManager> {
public:
    /// That request need not wait out its interval.
    static void ForceExecute(RequestID id);

    void FrameUpdate() override;

private:
    void Initialize() override;

    OrderedMap<RequestID, std::shared_ptr<RequestHandler>> _requests;
};

}  // namespace redoubt
