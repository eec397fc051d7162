#pragma once

#include "app/boot/base_initializer.h"
#include "state/cloud/cloud.h"

namespace redoubt {

/// Keeps the cloud's copy of the record up to date, and offers the player a copy that is further along than their own.
/// Nothing is uploaded until the copy that was there has been dealt with, so a new device never overwrites it unasked.
class CloudManager : public Manager<CloudManager> {
public:
    /// After a sign-in that the player asked for.
    static inline Signal<> OnManuallyAuthenticated;

    static bool IsInitialized() { return Instance && Instance->_initialized; }
    static bool IsAuthenticated() { return Instance && Instance->_isAuthenticated; }
    /// Empty when nobody is signed in.
    static std::string UserId();
    static void ManuallyAuthenticate();

    /// An upload that fails is made good by the next one.
    static void Save();
    /// Deletes the cloud's copy and everything on this device, and restarts the game. If the copy cannot be deleted,
    /// nothing is, and the player is told.
    static void DeletAccount();

    // The two answers to an offer.
    static void ApplyRetrievedGameState(std::shared_ptr<GameState> gameState);
    static void DontApplyRetrievedGameState();

private:
    void Initialize() override;
    void OnGameStateRetrieved(std::shared_ptr<GameState> retrieved);
    void Offer(std::shared_ptr<GameState> retrieved);
    Task Apply(std::shared_ptr<GameState> gameState);

    std::unique_ptr<ICloud> _cloud;
    bool _initialized = false;
    bool _isAuthenticated = false;
    bool _isRetrievedGameStateApplied = false;
};

/// More seasons, or as many and more levels passed in the last.
bool IsFurtherAlong(const GameState& copy, const GameState& local);

/// The record as the cloud holds it: its JSON, but with the player's signing key encrypted, since that is a secret.
std::string CloudText(const GameState& state);
/// Reads back the key of a copy in the cloud. One that cannot be read is dropped: the record then keeps this device's
/// key or is given a new one.
void OpenPlayerKey(GameState& copy);

}  // namespace redoubt
