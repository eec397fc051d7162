/*
 * Decides which version of a level the game plays. A lookup asks the downloaded catalogue first,
 * then the edited levels, then the shipped branch. The catalogue is held in `Levels`, which
 * `Fetch` fills when remote configuration arrives, from the network or else from the cache; both
 * sources pass through `DeserializeLevels`. Downloaded and edited levels must get past `FaultOf`
 * before they are used, while shipped ones are loaded without that check.
 */
#include "level/catalogue/remote_level_manager.h"

#include "app/events/event_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/scenes/level_catalogue.h"
#include "base/encoding.h"
#include "base/log.h"
#include "level/catalogue/edited_levels.h"
#include "level/catalogue/levels_config.h"
#include "platform/network/http.h"
#include "platform/settings.h"
#include "platform/storage/data_folder.h"
#include "state/catalogue/catalogue_coding.h"

namespace redoubt {
namespace {

constexpr float kTimeoutSeconds = 10;
/// Far beyond any level that ships, whose longest wait is some seconds and whose largest group is fifty enemies; a
/// group beyond these would hold its wave open for good.
constexpr float kLongestWaitSeconds = 600;
constexpr int kMostEnemiesInAGroup = 1'000;

const LevelsBranch& ShippedLevels() {
    // Asked anew on each call, so a change of the configured branch takes effect at the next
    // lookup.
    return LevelsConfigSO::Get().GetLevels(GameRemoteConfig::GetLevelsBranch());
}

template <NamedEnum E>
bool IsKnown(E value) {
    // A value counts as known if its name parses back into the enum.
    return ParseEnum<E>(NameOf(value)).has_value();
}

bool IsKnown(const Attack& attack) {
    // Goes down through the nested groups, so one unknown enemy at any depth makes the whole
    // attack unknown.
    return IsKnown(attack.EnemyType) &&
           std::ranges::all_of(attack.subWaves, [](const Attack& next) { return IsKnown(next); });
}

bool IsWait(float seconds) {
    return seconds >= 0 && seconds <= kLongestWaitSeconds;  // NaN is none.
}

bool IsPlayable(const Attack& attack) {
    // The limits are inclusive and a count of 0 passes: 1000 enemies are accepted, 1001 are not.
    // Nested groups must keep the same limits, each by itself; their waits are not added up.
    return IsWait(attack.Delay) && IsWait(attack.Interval) && attack.Count >= 0 &&
           attack.Count <= kMostEnemiesInAGroup && std::ranges::all_of(attack.subWaves, IsPlayable);
}

bool IsNegative(const InflatableInt& amount) {
    return amount.Default < 0 || amount.BValue < 0;
}

/// A win that takes money, or a recharge that pays tokens, would overdraw a wallet.
bool HasNegativeAmount(const LevelConfigSO& level) {
    return level.Money < 0 || IsNegative(level.CompleteReward) ||
           std::ranges::any_of(level.SoftCurrencyPiggyBank, IsNegative) ||
           std::ranges::any_of(level.HardCurrencyPiggyBank, IsNegative) ||
           std::ranges::any_of(level.PowerupsInfo, [](const PowerupInfo& slot) { return IsNegative(slot.Token); });
}

/// Why this version of the game could not run the level at all; empty if it can. Unknown cells and paths are no such
/// reason: the board and the waves leave those out.
std::string_view FaultOf(const LevelConfigSO& level) {
    // The first fault found is the one returned, so the order of the checks decides what the log
    // says. The reasons must outlive the level, since only a view of them is returned; string
    // literals do.
    if (level.Waves.empty()) return "it has no waves";
    if (level.Layout.CameraBounds.Area().IsEmpty()) return "it has no camera bounds";
    if (const std::string_view fault = SizeFaultOf(level.Layout); !fault.empty()) return fault;
    if (level.Health == 0) return "it has no hearts";
    if (HasNegativeAmount(level)) return "it has a negative amount of money";
    for (const LimitationInfo& turret : level.Turrets) {
        if (!IsKnown(turret.TurretID)) return "it names an unknown turret";
    }
    for (const PowerupInfo& slot : level.PowerupsInfo) {
        if (!IsKnown(slot.PowerupID)) return "it names an unknown power-up";
    }
    for (const Wave& wave : level.Waves) {
        for (const Attack& attack : wave.Attacks) {
            if (!IsKnown(attack)) return "it names an unknown enemy";
            if (!IsPlayable(attack)) return "it has a group of enemies that waits too long or counts too many";
        }
    }
    return {};
}

LevelConfigSO EditedOrShipped(const std::string& name) {
    if (const std::optional<LevelConfigSO> edited = EditedLevels::Find(ShippedLevels(), name)) {
        // A faulty edited level costs only a warning, and the shipped one of that name is loaded
        // in its place. If there is none, `LoadLevel` throws.
        const std::string_view fault = FaultOf(*edited);
        if (fault.empty()) return *edited;
        Log::Warning("The edited level {} is left out: {}.", name, fault);
    }
    return ShippedLevels().LoadLevel(name);
}

/// From the bytes of a download or of the cache. Throws `DataError`.
std::map<std::string, LevelConfigData> DeserializeLevels(const std::string& bytes) {
    // The layers come off in a fixed order: decrypt, decompress, parse.
    const Json document = Json::Parse(GZipCompression::Decompress(AESEncryption::Decrypt(bytes)));
    std::map<std::string, LevelConfigData> levels;
    for (LevelConfigData& level : FromJson<std::vector<LevelConfigData>>(document.At("Levels"))) {
        // Copied before the level is moved into the map, because the message about a duplicate
        // below still needs it.
        const std::string name = level.Name;
        // A faulty level is dropped alone, but a duplicate name rejects the whole catalogue. Only
        // levels without a fault are compared: a faulty "A" followed by a good "A" is no
        // duplicate, two good ones are.
        if (const std::string_view fault = FaultOf(level); !fault.empty()) {
            Log::Warning("The catalogue's level {} is left out: {}.", name, fault);
        } else if (!levels.emplace(name, std::move(level)).second) {
            throw DataError("two levels are named " + name);
        }
    }
    return levels;
}

/// The scenes look levels up through this.
class RemoteCatalogue final : public LevelCatalogue {
public:
    bool HasLevel(const std::string& levelName) const override { return RemoteLevelManager::HasLevel(levelName); }
    LevelData GetLevelData(const std::string& levelName) const override {
        return RemoteLevelManager::GetLevelData(levelName);
    }
};

}  // namespace

REGISTER_COMPONENT(RemoteLevelManager);

// Registers the catalogue while the program's statics are initialised, before any manager is
// activated. The object is itself static, so the registered reference does not dangle once the
// lambda returns.
static const bool kCatalogueRegistered = [] {
    static const RemoteCatalogue catalogue;
    LevelCatalogue::Register(catalogue);
    return true;
}();

void RemoteLevelManager::OnActivated() {
    EventManager::SubscribeWhileActive(EventKeys::ON_REMOTE_CONFIG_RETRIEVED, this, &RemoteLevelManager::Fetch);
}

const LevelConfigData* RemoteLevelManager::FindInCatalogue(const std::string& levelName) {
    if (!Instance) return nullptr;
    const auto found = Instance->Levels.find(levelName);
    // Points into the map, so it holds only until `Levels` is next cleared or replaced; callers
    // use it at once and do not keep it.
    return found != Instance->Levels.end() ? &found->second : nullptr;
}

bool RemoteLevelManager::HasLevel(const std::string& levelName) {
    return FindInCatalogue(levelName) != nullptr || ShippedLevels().HasLevel(levelName);
}

LevelData RemoteLevelManager::GetLevelData(const std::string& levelName) {
    LevelData level;
    if (const LevelConfigData* downloaded = FindInCatalogue(levelName)) {
        level.LoadFromLevelConfigData(*downloaded);
    } else {
        level.LoadFromLevelAsset(EditedOrShipped(levelName));
    }
    return level;
}

void RemoteLevelManager::Fetch() {
    const std::string host = Settings::Text("catalogue_url");
    // Without a host there is no request. `Levels` is not cleared on this path, so it keeps its
    // content if there is no readable cache.
    if (host.empty()) return LoadFromCache();

    // Emptied before the request goes out: until the answer comes, lookups fall back to edited and
    // shipped levels rather than to the previous catalogue.
    Levels.clear();
    Http::Request request;
    request.url = host + "/Levels/Levels_" + UrlEscape(GameRemoteConfig::GetLevelsBranch()) + ".txt";
    request.timeoutSeconds = kTimeoutSeconds;
    // The address is copied into the callback, since `request` is a local that is gone by the time
    // a late answer arrives.
    Http::Send(request, this, [this, address = request.url](const Http::Response& response) {
        if (response.Succeeded()) return OnDownloaded(response.body);
        Log::Warning("Error downloading JSON from {} with error: {}", address, response.error);
        LoadFromCache();
    });
}

void RemoteLevelManager::OnDownloaded(const std::string& bytes) {
    try {
        // Decoded before it is written, so a download that cannot be read never replaces the last
        // good cache. `DeserializeLevels` builds a map of its own, so a throw leaves `Levels`
        // untouched. The cache gets the bytes as they came, still packed, which is why it can be
        // read by the same function.
        Levels = DeserializeLevels(bytes);
        DataFolder::Write(FileName, bytes);
    } catch (const DataError& error) {
        Log::Warning("Failed to fetch levels: {}", error.what());
        LoadFromCache();
    }
}

void RemoteLevelManager::LoadFromCache() {
    try {
        if (const auto bytes = DataFolder::Read(FileName)) Levels = DeserializeLevels(*bytes);
    } catch (const DataError& error) {
        // A damaged cache is as good as none: the shipped levels stand.
        Log::Warning("Failed to read levels from cache: {}", error.what());
    } catch (const std::runtime_error& error) {
        Log::Warning("Failed to read levels from cache: {}", error.what());
    }
}

}  // namespace redoubt
