#pragma once

#include "state/cloud/cloud.h"

// The two kinds of cloud service that devices have. On the desktop both keep their copy in the platform's cloud folder.
namespace redoubt {

/// A saved-games service, which the player signs in to.
class AndroidCloud : public ICloud {
public:
    std::string UserId() const override;
    /// Without a cloud folder there is no service, and nothing is called back.
    void Initialize(Callbacks callbacks) override;
    void Save(const std::string& data) override;
    bool DeletGameData() override;
    /// Tries again what failed at the start.
    void ManuallyAuthenticate(const std::function<void()>& onManuallyAuthenticated) override;

private:
    bool SignIn();

    Callbacks _callbacks;
    bool _isOpen = false;
};

/// A key-value store, which belongs to the device's account and needs no sign-in.
class IOSCloud : public ICloud {
public:
    std::string UserId() const override { return ""; }
    void Initialize(Callbacks callbacks) override;
    void Save(const std::string& data) override;
    bool DeletGameData() override;
    void ManuallyAuthenticate(const std::function<void()>&) override {}
};

}  // namespace redoubt
