#pragma once

#include <functional>
#include <memory>
#include <string>

namespace redoubt {

struct GameState;

/// A service that keeps a copy of the player's record away from the device.
class ICloud {
public:
    struct Callbacks {
        std::function<void()> onInitialized;
        std::function<void()> onAuthenticated;
        /// With null when there is no copy, or none that is a record. It is not called while the service cannot say.
        std::function<void(std::shared_ptr<GameState>)> onGameStateRetrieved;
    };

    virtual ~ICloud() = default;

    /// Empty when nobody is signed in.
    virtual std::string UserId() const = 0;
    virtual void Initialize(Callbacks callbacks) = 0;
    virtual void Save(const std::string& data) = 0;
    /// False if a copy may be left.
    virtual bool DeletGameData() = 0;
    virtual void ManuallyAuthenticate(const std::function<void()>& onManuallyAuthenticated) = 0;
};

}  // namespace redoubt
