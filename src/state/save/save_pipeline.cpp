/*
 * Takes the player's record from the save file into State and writes it back.
 * InitializeGameStateManager loads or begins a record and passes it to Adopt, which fills in what
 * it lacks; later Save_DontCall serializes State while SaveQueueCount is at least 1. Both ends
 * share isUnreadableSaveInPlace, which blocks writing until a damaged save has been moved aside.
 */
#include "app/boot/device_up_time_manager.h"
#include "app/events/event_manager.h"
#include "base/cipher.h"
#include "base/encoding.h"
#include "base/log.h"
#include "engine/scene/time.h"
#include "modes/duel/duel_season.h"
#include "platform/settings.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"
#include "state/save/encryption.h"
#include "state/save/record_text.h"
#include "state/save/saving_system.h"

namespace redoubt {
namespace {

/// An unreadable save lies where ours belongs. It may hold a player's progress, so nothing is written over it.
bool isUnreadableSaveInPlace = false;

// True once the place is free. After a failed move, each later save tries it again.
bool MakeWayForSave() {
    if (isUnreadableSaveInPlace) isUnreadableSaveInPlace = !SavingSystem::KeepAside(GameStateManager::FileName);
    return !isUnreadableSaveInPlace;
}

std::shared_ptr<GameState> LoadOrBeginRecord() {
    try {
        // A missing file is no error: it falls through to a new record.
        if (const std::optional<std::string> bytes = DataFolder::Read(GameStateManager::FileName)) {
            return ParseRecord(Encryption::Decrypt(*bytes, Key::GetKey()));
        }
    } catch (const std::exception& error) {
        Log::Warning("The save cannot be read, so a new one is begun: {}", error.what());
        isUnreadableSaveInPlace = true;
        MakeWayForSave();
    }
    return std::make_shared<GameState>();
}

}  // namespace

void GameStateManager::InitializeGameStateManager() {
    // Only before there is a State, since a second subscription would run IncreaseVideoWatched
    // twice for each ad.
    if (!State) EventManager::Subscribe(EventKeys::ON_REWARDED_AD_WATCHED, Owner::Process(), &IncreaseVideoWatched);
    LoadUnsentLogs();
    Adopt(LoadOrBeginRecord());
}

void GameStateManager::Adopt(std::shared_ptr<GameState> record) {
    // A copy of this player's record from before they had a key goes on with the key that the server knows.
    if (State && record->UserID == State->UserID && record->PlayerKey.empty()) record->PlayerKey = State->PlayerKey;
    State = std::move(record);
    if (State->UserID.empty()) {
        State->UserID = NewGuid();
        Save();
    }
    // A key that is empty, not hex or of the wrong length is replaced. Taking over the earlier key
    // above has to come first, or a record without one would get a new key here.
    if (FromHex(State->PlayerKey).value_or("").size() != kSigningKeySize) {
        State->PlayerKey = ToHex(NewSigningKey());
        Save();
    }
    const std::string version = Settings::Text("version");
    if (std::ranges::count(State->InstalledVersions, version) == 0) {
        State->InstalledVersions.push_back(version);
        Save();
    }
    if (State->Seasons.empty()) GameProgressManager::AddNewSeasonAndSave();
    if (State->Duel && State->Duel->isStakeOpen) {
        Log::Info("A duel was left without an end, which costs its stake");
        addToMMR(-DuelSeason::kStake);
    }
}

std::string GameStateManager::PlayerKey() {
    return State ? FromHex(State->PlayerKey).value_or("") : "";
}

void GameStateManager::Save_DontCall() {
    if (SaveQueueCount < 1 || !State) return;
    DeviceUpTimeManager::RestTimer();
    // Set before RecordText runs, so that the time is part of the text written.
    State->lastOsUptime = GetCurrentOsUpTime();
    // The count stays up if the write fails, which leaves the request open for the next call.
    if (MakeWayForSave() && SavingSystem::Save(FileName, RecordText(*State))) SaveQueueCount = 0;
}

void GameStateManager::DeleteLocalData() {
    Preferences::DeleteAll();
    SavingSystem::Delete(FileName);
    SavingSystem::Delete(SavingSystem::kProfileFile);
}

int64_t GameStateManager::GetCurrentOsUpTime() {
    return Clock::UpTimeMilliseconds() + (State ? State->OsUptimeReminder : 0);
}

void GameStateManager::CheckDeviceShutDown() {
    // Uptime begins again at 0 when the device restarts. With 5000 ms stored, a reminder of 0 and
    // 200 ms now, the reminder becomes 5000 and GetCurrentOsUpTime goes on from 5200.
    if (State->lastOsUptime <= GetCurrentOsUpTime()) return;
    State->OsUptimeReminder = State->lastOsUptime;
    Save();
}

void GameStateManager::SetLatestOsUptime() {
    State->lastOsUptime = GetCurrentOsUpTime();
    Save();
}

}  // namespace redoubt
