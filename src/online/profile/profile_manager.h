#pragma once

namespace redoubt {

/// The player's public profile on the game's server.
class ProfileManager {
public:
    /// Sends it again, even if it has not changed.
    static void ForceSetUser() {}
    /// Sends the total of the campaign's stars.
    static void SetStarCount() {}
};

}  // namespace redoubt
