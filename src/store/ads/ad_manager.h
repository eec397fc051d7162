#pragma once

namespace redoubt {

/// The game's one door to advertisements.
class AdManager {
public:
    /// The provider's form for privacy choices; nothing while there is no provider.
    static void ShowPrivacyOptionsForm() {}
};

}  // namespace redoubt
