/*
 * Implements both cloud services over `CloudFolder`, each under its own names. Initialising reads
 * the stored copy and reports it through the callbacks, while saving overwrites it. The Android
 * service also tracks whether its copy has been read, and ignores saves until then.
 */
#include "state/cloud/cloud_backends.h"

#include "base/data_error.h"
#include "base/files.h"
#include "base/log.h"
#include "platform/desktop/device.h"
#include "platform/storage/cloud_folder.h"
#include "state/save/record_text.h"

namespace redoubt {
namespace {

constexpr std::string_view kSavedGame = "game-data";
constexpr std::string_view kDescription = "game-data.description";
constexpr std::string_view kStoreKey = "game_state";

/// Null for a copy that is missing or no record; nothing while it cannot be read at all.
std::optional<std::shared_ptr<GameState>> ReadCopy(std::string_view name) {
    try {
        // A missing copy and an empty one are treated alike: both end in the null at the bottom.
        const std::string text = CloudFolder::Read(name).value_or("");
        if (!text.empty()) return ParseRecord(text);
    } catch (const FileError& error) {
        Log::Warning("OnSavedGameDataRead status: {}", error.what());
        // Unlike null, this makes the callers skip `onGameStateRetrieved`, so an unreadable copy
        // is not taken for a missing one.
        return std::nullopt;
    } catch (const DataError& error) {
        Log::Warning("The cloud's copy is no record: {}", error.what());
    }
    return nullptr;
}

bool DeleteCopy(std::string_view name) {
    // Without a cloud folder this reports success, so deleting an account can go on.
    return !CloudFolder::IsAvailable() || CloudFolder::Delete(name);
}

}  // namespace

std::string AndroidCloud::UserId() const {
    return CloudFolder::PlayerId();
}

void AndroidCloud::Initialize(Callbacks callbacks) {
    _callbacks = std::move(callbacks);
    if (!CloudFolder::IsAvailable()) return;
    SignIn();
    // `SignIn` may already have called the other two callbacks by now.
    _callbacks.onInitialized();
}

bool AndroidCloud::SignIn() {
    if (UserId().empty()) {
        Log::Warning("ProcessAuthentication status: the cloud folder is out of reach");
        return false;
    }
    _callbacks.onAuthenticated();
    // Signing in again reports the authentication once more but does not read the copy again.
    if (_isOpen) return true;
    if (auto copy = ReadCopy(kSavedGame)) {
        // Set before the callback, so that a save made from inside it is not dropped. If the read
        // failed, it stays false and the next sign-in retries.
        _isOpen = true;
        _callbacks.onGameStateRetrieved(*std::move(copy));
    }
    return true;
}

void AndroidCloud::ManuallyAuthenticate(const std::function<void()>& onManuallyAuthenticated) {
    if (CloudFolder::IsAvailable() && SignIn()) onManuallyAuthenticated();
}

void AndroidCloud::Save(const std::string& data) {
    if (!_isOpen) return;
    if (!CloudFolder::Write(kSavedGame, data)) return Log::Warning("OnSavedGameWritten status: not written");
    CloudFolder::Write(kDescription, "Saved game at " + Device::LocalNow().ToString());
    Log::Info("Game State Saved");
}

bool AndroidCloud::DeletGameData() {
    // The description goes first; if that fails, the saved game is not touched and the service
    // stays open.
    if (!DeleteCopy(kDescription) || !DeleteCopy(kSavedGame)) return false;
    _isOpen = false;
    return true;
}

// All callbacks run before this returns, so none are stored.
void IOSCloud::Initialize(Callbacks callbacks) {
    callbacks.onInitialized();
    callbacks.onAuthenticated();
    if (auto copy = ReadCopy(kStoreKey)) callbacks.onGameStateRetrieved(*std::move(copy));
}

void IOSCloud::Save(const std::string& data) {
    if (CloudFolder::IsAvailable()) CloudFolder::Write(kStoreKey, data);
}

bool IOSCloud::DeletGameData() {
    return DeleteCopy(kStoreKey);
}

}  // namespace redoubt
