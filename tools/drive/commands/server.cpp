// A server of the script's own, and other players on it.
#include "base/cipher.h"
#include "base/encoding.h"
#include "base/files.h"
#include "level/catalogue/levels_config.h"
#include "modes/endless/endless_data.h"
#include "online/leaderboards/leaderboard_data.h"
#include "online/leaderboards/leaderboard_manager.h"
#include "online/profile/profile_manager.h"
#include "platform/network/http.h"
#include "platform/settings.h"
#include "platform/storage/data_folder.h"
#include "records/level_config.h"
#include "state/catalogue/catalogue_coding.h"
#include "state/game_state_manager.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"
#include "tools/local_server/local_server.h"

namespace redoubt::drive {
namespace {

/// Inside the data folder of the device that started it first. The certificate leads the other devices there.
std::filesystem::path ServerHome() {
    // With a certificate at /a/server/ca.pem the home is /a/server; without one it is this
    // device's own "server" folder. The overrides are kept in a variable because `certificate`
    // points into them.
    const Json overrides = Driver::Overrides();
    const Json* certificate = overrides.At("settings").Find("ca_file");
    return certificate ? std::filesystem::path(certificate->AsString()).parent_path() : DataFolder::PathOf("server");
}

void RunServer(Arguments& arguments) {
    // The words are tried in order, and each Accept moves on only if its word is there. So
    // `config` has to come before the settings.
    if (arguments.Accept("stop")) return LocalServer::Stop(ServerHome());
    if (!arguments.Accept("start")) Fail("Expected start or stop");
    const bool servesConfig = arguments.Accept("config");
    const Json serverSettings = arguments.IsEmpty() ? Json(Json::Members{}) : arguments.Value();
    const Json settings = LocalServer::Start(ServerHome(), serverSettings);
    // What the server answers with becomes the game's own settings, which is how the game is led
    // to it.
    for (const auto& [key, value] : settings.AsObject()) Driver::OverrideSetting(key, value);
    if (servesConfig) {
        // Read after the loop, so that an api_host among the settings just returned is the one
        // that goes into the address.
        Driver::OverrideSetting("remote_config", "https://" + Settings::Text("api_host") + "/remote_config.json");
    }
}

/// As the level host would publish it: the shipped level of that name, with those fields changed, alone in the
/// catalogue of the default branch. Games fetch it as they start.
void Publish(Arguments& arguments) {
    Driver::EnsureRunning();
    // An empty host means that no server has been started, and the catalogue's address below could
    // not be formed.
    if (Settings::Text("api_host").empty()) Fail("Start the server first");
    const std::string name = arguments.Word();
    // The level becomes JSON so that the script's fields can be merged in, and is then parsed back
    // into its record type. Fields that the script leaves out keep their shipped values.
    Json level = ToJson(LevelConfigData::FromSO(LevelsConfigSO::Get().GetLevels("DEFAULT").LoadLevel(name)));
    level.Merge(arguments.Value());
    const LevelList catalogue{{FromJson<LevelConfigData>(level)}};
    WriteFile(ServerHome() / "Levels" / "Levels_Default.txt",
              AESEncryption::Encrypt(GZipCompression::Compress(ToJson(catalogue).Text())));
    // Set last, so the address is given out only once the file is written.
    Driver::OverrideSetting("catalogue_url", "https://" + Settings::Text("api_host"));
}

/// The key of the player that a call acts for: the game's own, or one that a script registered.
std::string KeyOfActor(const Json& parameters) {
    // The first of these fields that holds a string decides, and later ones are not looked at. A
    // field of another type is passed over.
    for (const char* key : {"User_ID", "User_Id", "UserId", "SenderId"}) {
        const Json* actor = parameters.Find(key);
        if (actor == nullptr || !actor->IsString()) continue;
        // The boot is asked about first, because the record is read only in a game that has
        // booted.
        const bool isGame = Driver::HasBooted() && GameStateManager::State->UserID == actor->AsString();
        return isGame ? GameStateManager::PlayerKey() : LocalServer::KeyOfPlayer(actor->AsString());
    }
    // Parameters that name no player give an empty key, and CallServer still makes the call with
    // it.
    return {};
}

Json CallServer(Arguments& arguments) {
    const std::string function = arguments.Word();
    const Json parameters = arguments.Value();
    return Json::Members{{"payload", LocalServer::Call(function, parameters, KeyOfActor(parameters))}};
}

Json AddPlayer(Arguments& arguments) {
    const std::string id = arguments.Word();
    const std::string name = arguments.Word();
    const int avatar = arguments.Integer();
    // The key follows from the id alone, so a later `api` call that names this id gets the same
    // key from KeyOfActor without anything being stored here.
    const std::string key = LocalServer::KeyOfPlayer(id);
    Json registered = LocalServer::Call("SetUser",
                                        Json::Members{{"User_ID", id},
                                                      {"Device_ID", id},
                                                      {"Level", 1},
                                                      {"Avatar_ID", avatar},
                                                      {"UserName", name},
                                                      {"PublicKey", ToHex(PublicKeyOf(key))}},
                                        key);
    // The score is optional and is posted after the registration, under the same key. The command
    // answers with the result of the registration and drops that of the score.
    if (!arguments.IsEmpty()) {
        LocalServer::Call(
            "AddOrUpdateLeaderboard",
            Json::Members{
                {"LeaderboardType", "Endless"}, {"EventId", -1}, {"User_Id", id}, {"NewScore", arguments.Integer()}},
            key);
    }
    return registered;
}

// Posting goes on over several frames, so these are run one by one until no request is under way.
// The script's next command then comes after the exchange.
void PostScore(Arguments& arguments) {
    Driver::EnsureRunning();
    LeaderboardManager::PostScore(LeaderboardTypes::Endless, kCurrentEndlessBoard, {.newScore = arguments.Integer()});
    while (Http::IsBusy()) Driver::RunFrames(1);
}

Json ReadProfile() {
    // Null until the manager exists. From then on the other fields are given even while `ready` is
    // false, so a script should look at that one first.
    if (!ProfileManager::Instance) return {};
    return Json::Members{{"ready", ProfileManager::IsProfileSystemReady()},
                         {"id", ProfileManager::Id()},
                         {"name", ProfileManager::UserName()},
                         {"avatar", ProfileManager::AvatarId()},
                         {"code", ProfileManager::ShortId()},
                         {"invited", ProfileManager::ReferralCodeUsedCount()}};
}

const LookSection kProfile("profile", ReadProfile);
const Command kScore("score", "POINTS", "posts an endless score, as the end of a run does", PostScore);
const Command kServer("server", "start [config] [SETTINGS]|stop", "runs a server of its own, on the game's calendar",
                      RunServer);
const Command kPublish("publish", "LEVEL JSON", "puts a catalogue with that level, so changed, on the server", Publish);
const Command kApi("api", "FUNCTION JSON", "calls the server as another game would", CallServer);
const Command kPlayer("player", "ID NAME AVATAR [SCORE]", "registers another player, with an endless score", AddPlayer);

}  // namespace
}  // namespace redoubt::drive
