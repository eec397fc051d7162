#include "tests/fuzz/fuzz_targets.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>

#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/remote_config/remote_key.h"
#include "app/scenes/level_scene_manager.h"
#include "app/scenes/scene_names.h"
#include "base/cipher.h"
#include "base/data_error.h"
#include "base/encoding.h"
#include "base/fields.h"
#include "base/format.h"
#include "base/log.h"
#include "base/strings.h"
#include "editor/level_sources.h"
#include "engine/frame.h"
#include "level/board/empty_cell.h"
#include "level/catalogue/remote_level_manager.h"
#include "level/clock/tickmanager.h"
#include "level/match/level_manager.h"
#include "modes/duel/duel_season.h"
#include "modes/duel/network/netcode_manager.h"
#include "modes/duel/network/network_inputs.h"
#include "modes/duel/network/network_lobby.h"
#include "modes/duel/network/snapshot_manager.h"
#include "modes/duel/network/wire.h"
#include "online/friends/friends_manager.h"
#include "online/profile/profile_manager.h"
#include "online/referrals/reward_manager.h"
#include "online/requests/connection_utils.h"
#include "online/requests/request_handler.h"
#include "platform/desktop/notifications.h"
#include "platform/network/http.h"
#include "platform/network/remote_values.h"
#include "platform/network/udp_transport.h"
#include "platform/settings.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "server/call.h"
#include "state/catalogue/catalogue_coding.h"
#include "state/cloud/cloud_manager.h"
#include "state/game_state_manager.h"
#include "state/record/game_state.h"
#include "state/save/encryption.h"
#include "state/save/record_text.h"
#include "tests/loopback/loopback_server.h"
#include "tests/support/test_game.h"

namespace redoubt::Fuzz {
namespace {

[[noreturn]] void Fault(std::string_view what) {
    std::fprintf(stderr, "FAULT: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

/// The whole game, booted in a home of its own and left running for the rest of the process.
const TestGame& BootGame() {
    // It is never closed: the fuzzer may stop the process at any input.
    static const TestGame* const game = [] {
        Log::Listen([](Log::Level level, std::string_view message) {
            if (level == Log::Level::Error) Fault(message);
        });
        return new TestGame;
    }();
    return *game;
}

/// The save file's two layers: the cipher, and the record as text. A record that reads must write and read back alike,
/// and once the game has taken it, the player has a key to sign with: the one it holds, if that is one.
void SaveFile(std::string_view input) {
    try {
        (void)Encryption::Decrypt(input, Key::GetKey());
    } catch (const DataError&) {
    }
    std::shared_ptr<GameState> record;
    try {
        record = ParseRecord(input);
    } catch (const DataError&) {
        return;
    }
    const std::string text = RecordText(*record);
    try {
        if (RecordText(*ParseRecord(text)) != text) Fault("a record reads back otherwise than it was written");
    } catch (const DataError& error) {
        Fault(std::string("a record that was written does not read: ") + error.what());
    }
    const std::optional<std::string> heldKey = FromHex(record->PlayerKey);
    const bool holdsKey = heldKey && heldKey->size() == kSigningKeySize;
    GameStateManager::Adopt(std::move(record));
    const std::string key = GameStateManager::PlayerKey();
    if (key.size() != kSigningKeySize || (holdsKey && key != *heldKey))
        Fault("the record's signing key is not the player's");
}

/// The downloaded level catalogue, as the cache holds it. The first byte says whether the input is the catalogue's
/// JSON, to be packed as the file host packs it, or the bytes of a damaged file.
void LevelCatalogue(std::string_view input) {
    if (input.empty()) return;
    const bool packed = input.front() % 2 == 0;
    input.remove_prefix(1);
    const std::string bytes = packed ? AESEncryption::Encrypt(GZipCompression::Compress(input)) : std::string(input);
    if (!DataFolder::Write(RemoteLevelManager::FileName, bytes)) Fault("the catalogue's cache cannot be written");
    RemoteLevelManager::Instance->Fetch();
    (void)RemoteLevelManager::HasLevel("Level-001");
}

/// One value of remote configuration: a key's name, a line break, and its text. A name that is no key still picks one,
/// so that mutations of the name stay useful. Every listener then reads the new configuration.
void RemoteDocument(std::string_view input) {
    const size_t lineBreak = input.find('\n');
    const std::string_view name = input.substr(0, lineBreak);
    const std::string_view text = lineBreak == std::string_view::npos ? "" : input.substr(lineBreak + 1);

    const auto& defaults = RemoteConfigData::DefaultParameters();
    auto chosen = std::ranges::find(defaults, name, [](const auto& entry) { return entry.first; });
    if (chosen == defaults.end()) {
        chosen = std::next(defaults.begin(), static_cast<long>(std::hash<std::string_view>{}(name) % defaults.size()));
    }
    const auto& [key, defaultText] = *chosen;
    RemoteValues::Override(key, text);
    EventManager::Fire(EventKeys::ON_REMOTE_CONFIG_RETRIEVED);
    RunFrames(3);
    RemoteValues::Override(key, defaultText);
}

/// A message from the other player of a duel, as far as it is read before it meets the running duel.
void DuelMessage(std::string_view input) {
    try {
        WireReader reader(input);
        uint8_t channel = 0;
        reader.Read(channel);
        switch (Channel{channel}) {
            case Channel::Input: (void)NetworkInputs::Read(reader); break;
            case Channel::Lobby: (void)NetworkLobby::Read(reader); break;
        }
    } catch (const BadMessage&) {
    }
}

template <class Message>
std::string Encoded(const Message& message) {
    WireWriter writer;
    message.Serialize(writer);
    return writer.Bytes();
}

/// Hashes of both sides of the duel as it stands now.
std::array<std::string, 2> HashesNow() {
    Snapshot snapshot;
    snapshot.Capture();
    return {SnapshotManager::ComputeHash(snapshot, true), SnapshotManager::ComputeHash(snapshot, false)};
}

/// Until a duel that is being played over has caught up, and its loading screen has gone.
void UntilPlayedOver() {
    TestGame::RunUntil([] { return !NetcodeManager::IsStartingOver() && !LevelSceneManager::IsLoading(); });
}

/// Two people's duel that has begun, with a turret on each side.
void BeginDuel() {
    static const std::unique_ptr<UdpTransport> server = UdpTransport::Listen("127.0.0.1", 0, 1);
    Settings::Set("duel_port", server->Port());
    GameStateManager::AddDuel();
    GameManager::SetCurrentSeason(SeasonNumbers::kDuel);
    const Ref<NetcodeManager> last = NetcodeManager::Instance;
    LevelSceneManager::Load("Duel-Network");
    TestGame::RunUntil([&] { return !last && NetcodeManager::Instance && !LevelSceneManager::IsLoading(); });
    NetcodeManager& duel = *NetcodeManager::Instance;
    duel.Receive(Encoded(BothConnected()));
    const auto byX = [](const Ref<EmptyCell>& cell) { return cell->x; };
    const Ref<EmptyCell> own = std::ranges::min(EmptyCell::AvailableEmpties, {}, byX);
    const Ref<EmptyCell> theirs = std::ranges::max(EmptyCell::AvailableEmpties, {}, byX);
    duel.sendCreateMsg(duel.turretsData.at(0), own->x, own->y);
    CreateTowerInput build;
    build.frame = Tickmanager::frame + 1;
    build.posX = static_cast<int16_t>(-theirs->x);
    build.posY = static_cast<int16_t>(-theirs->y);
    duel.Receive(Encoded(build));
    for (int tick = 0; tick < 2; ++tick) Tickmanager::rawTick();
    if (TurretCell::AvailableTurrets.size() != 2) Fault("the duel does not begin with a turret on each side");
}

/// How many ticks a message's first byte runs before it: a few as a rule, and from 248 on some seconds' worth, so that
/// a short input reaches the moves that come too late to be taken.
int TicksBefore(uint8_t byte) {
    constexpr uint8_t kFirstLong = 248;
    constexpr int kLongStep = 64;
    return byte < kFirstLong ? byte % 8 : (byte - kFirstLong + 1) * kLongStep;
}

/// The other player's messages to a running duel, each as a byte of ticks to run first, a byte of length and the
/// message. Then the snapshot is taken with both sides' turrets, and the match is played over from its start, which
/// must bring it to the same hashes.
void RunningDuel(std::string_view input) {
    BeginDuel();
    while (input.size() >= 2 && NetcodeManager::Instance) {
        const int ticks = TicksBefore(static_cast<uint8_t>(input[0]));
        const std::string_view message = input.substr(2, static_cast<uint8_t>(input[1]));
        input.remove_prefix(std::min(input.size(), 2 + message.size()));
        for (int tick = 0; tick < ticks; ++tick) Tickmanager::rawTick();
        NetcodeManager::Instance->Receive(message);
        Frame::Run();  // Where a move that came too late has the match played over.
        UntilPlayedOver();
    }
    if (!NetcodeManager::Instance || LevelSceneManager::IsLoading() || LevelManager::Instance->IsOver()) return;
    SnapshotManager::Instance->saveSnapShot();
    Tickmanager::ticksPerSecond = 0;  // So that it stands where the replay must bring it.
    const std::array<std::string, 2> before = HashesNow();
    const uint32_t frame = Tickmanager::frame;
    NetcodeManager::Instance->Receive(Encoded(Desync()));
    Frame::Run();
    UntilPlayedOver();
    if (Tickmanager::frame != frame) Fault("the duel is played over to another frame");
    if (HashesNow() != before) Fault("the duel played over is not the duel that was played");
}

/// Until the main menu has loaded again and shown itself for half a second.
void ReloadMenu() {
    RunFrames(2);  // A load that was asked for in a task begins only then.
    TestGame::RunUntil([] { return Scene::Name() == "Menu" && !LevelSceneManager::IsLoading(); });
    RunFrames(30);
}

/// The cloud's copy of a record, which the player has chosen to play on with: its signing key is opened as the cloud
/// hands it over, and the game takes it and goes back to the main menu, which shows every mode and wallet from it. The
/// player must have a key to sign with afterwards, and a copy of this player's record whose key does not read must
/// leave them the one the server knows.
void CloudCopy(std::string_view input) {
    std::shared_ptr<GameState> record;
    try {
        record = ParseRecord(input);
    } catch (const DataError&) {
        return;
    }
    OpenPlayerKey(*record);
    const std::string keyBefore = GameStateManager::PlayerKey();
    const bool keepsKey = record->UserID == GameStateManager::State->UserID &&
                          FromHex(record->PlayerKey).value_or("").size() != kSigningKeySize;
    CloudManager::ApplyRetrievedGameState(std::move(record));
    ReloadMenu();
    const std::string key = GameStateManager::PlayerKey();
    if (key.size() != kSigningKeySize) Fault("the player has no key to sign with");
    if (keepsKey && key != keyBefore)
        Fault("a copy of this player's record whose key does not read takes their key away");
}

/// A file that the game keeps in its data folder beside the save, as it finds it at the start: the first byte says
/// whether the rest is the preferences or the schedule of notifications. The menu then loads with them.
void StoredFile(std::string_view input) {
    if (input.empty()) return;
    const bool isPreferences = input.front() % 2 == 0;
    input.remove_prefix(1);
    if (!DataFolder::Write(isPreferences ? "preferences.json" : "notifications.json", input))
        Fault("a stored file cannot be written");
    isPreferences ? Preferences::Load() : Notifications::Load();
    LevelSceneManager::Load(SceneNames::MAIN_MENU);
    ReloadMenu();
}

/// A level pasted into the editor. One that is taken must survive being copied out and pasted again.
void PastedLevel(std::string_view input) {
    LevelConfigSO level;
    try {
        level = LevelSources::Parse(std::string(input));
    } catch (const DataError&) {
        return;
    }
    const std::string copied = ToJson(level).Text();
    try {
        if (ToJson(LevelSources::Parse(copied)).Text() != copied) Fault("a pasted level copies out otherwise");
    } catch (const DataError& error) {
        Fault(std::string("a copied level cannot be pasted: ") + error.what());
    }
}

/// The game's server, as far as the game can tell: every call is answered with the same document, signed as the server
/// signs, so that the input reaches the reader of the call's own answer.
class AnsweringServer {
public:
    AnsweringServer() { Settings::Set("api_host", Replace(_server.Url(), "https://", "")); }

    /// Every answer from now on: its document, and the status and the `Date` header that come with it, if given.
    void SetAnswer(std::string payload, std::optional<int> status, std::optional<std::string> date) {
        const std::scoped_lock lock(_mutex);
        _payload = std::move(payload);
        _status = status;
        _date = std::move(date);
    }

private:
    std::optional<std::string> Answer(const LoopbackServer::Request& request) {
        const std::scoped_lock lock(_mutex);
        if (_status) request.answerStatus(*_status);
        if (_date) request.answerHeader("Date", *_date);
        const std::string signature = request.header("secret_name");
        return fmt::format(R"({{"d1":"{}","d3":"{}"}})", ConnectionUtils::TX(_payload),
                           ConnectionUtils::HMACSHA1_Hash(_payload + signature));
    }

    std::mutex _mutex;
    std::string _payload;
    std::optional<int> _status;
    std::optional<std::string> _date;
    LoopbackServer _server{BootGame().Path(), std::bind_front(&AnsweringServer::Answer, this)};
};

/// Until no request is out and no task is about to send one.
void Settle() {
    for (int quietFrames = 0; quietFrames < 4; ++quietFrames) {
        for (; Http::IsBusy(); quietFrames = 0) Http::Update(2);
        Frame::Run();
    }
}

/// An answer of the game's server: the name of a call, a line break, and the document that answers it. A name that is
/// no call still picks one. The name may be followed by a tab and the answer's status, and by another tab and its
/// `Date` header, which the game's proofs take their time from, and for which a refused request may go again.
void ServerAnswer(std::string_view input) {
    static AnsweringServer server;
    using Call = void (*)();
    static constexpr std::pair<std::string_view, Call> kCalls[] = {
        {"SetUser", [] { ProfileManager::ForceSetUser(); }},
        {"GetProfile", [] { ProfileManager::GetProfile(); }},
        {"GetFriendList", [] { FriendsManager::GetPlayerFriends({}); }},
        {"PendingFriends", [] { FriendsManager::GetPendingRequests({}); }},
        {"GetUserWithShortId", [] { FriendsManager::GetUserByShortId("K7Q2ZP", {}); }},
        {"GetRewardState", [] { RewardManager::GetReward(); }},
        {"GetEventStatus", [] { EventManager::Fire(EventKeys::ON_PROFILE_RECEVIED); }},
    };
    const size_t lineBreak = input.find('\n');
    const std::vector<std::string> head = Split(input.substr(0, lineBreak), '\t');
    const std::string name = head.empty() ? "" : head[0];
    std::optional<int> status = head.size() > 1 ? ParseInt(head[1]) : std::nullopt;
    if (status && (*status < 200 || *status > 599)) status.reset();
    server.SetAnswer(std::string(lineBreak == std::string_view::npos ? "" : input.substr(lineBreak + 1)), status,
                     head.size() > 2 ? std::optional(head[2]) : std::nullopt);

    const auto* call = std::ranges::find(kCalls, name, &std::pair<std::string_view, Call>::first);
    if (call == std::end(kCalls)) call = &kCalls[std::hash<std::string_view>{}(name) % std::size(kCalls)];
    call->second();
    Settle();
    // Whatever the answer, the name that the next registration sends is one that the server takes.
    if (!IsTypeable(ProfileManager::UserName(), kLongestUserName)) Fault("the player's name cannot be sent back");
}

/// The lines of a text, the last holding whatever follows the first `count - 1` line breaks; missing lines are empty.
std::vector<std::string_view> Lines(std::string_view text, size_t count) {
    std::vector<std::string_view> lines;
    while (lines.size() + 1 < count) {
        const size_t lineBreak = text.find('\n');
        if (lineBreak == std::string_view::npos) break;
        lines.push_back(text.substr(0, lineBreak));
        text.remove_prefix(lineBreak + 1);
    }
    lines.push_back(text);
    lines.resize(count);
    return lines;
}

/// A request that reaches the server from anyone on this machine: the name of a function, a line break, and its
/// parameters. After another line break may come the player's proof in place of the one the game would send (unless
/// the line reads "sealed"), and then a line with the time and one with the nonce that the game's proof is signed with
/// in place of its own. Parameters that form a JSON object are sealed as the game seals them, so that they pass the
/// signature and reach the function itself; anything else arrives as the form, unsigned. A name that is no function
/// still picks one. The server may refuse a request, but anything else it throws would be an error in its log and a
/// failed answer; and it never takes a proof whose time lies outside its window.
void ServerRequest(std::string_view input) {
    static server::Database database(BootGame().Path() / "server.db");
    const auto& functions = server::Function::All();
    const std::vector<std::string_view> lines = Lines(input, 5);
    const std::string_view name = lines[0];
    const std::string_view rest = lines[1];
    const size_t lineCount = static_cast<size_t>(std::ranges::count(input, '\n')) + 1;
    const std::optional<std::string_view> givenProof =
        lineCount > 2 && lines[2] != "sealed" ? std::optional(lines[2]) : std::nullopt;
    auto chosen = functions.find(std::string(name));
    if (chosen == functions.end()) {
        chosen =
            std::next(functions.begin(), static_cast<long>(std::hash<std::string_view>{}(name) % functions.size()));
    }

    JsonDict parameters;
    bool isDocument = false;
    try {
        isDocument = parameters.Read(rest);
    } catch (const DataError&) {
    }
    std::string form(rest);
    std::string signature;
    server::Proof proof;
    if (isDocument) {
        // One player's key signs every document; a seed ties it to a player as their "PublicKey".
        Http::Request sealed = RequestHandler::Seal(chosen->first, parameters, std::string(kSigningKeySize, 'k'));
        form = *std::move(sealed.body);
        signature = sealed.headers.at(0).second;
        proof = {sealed.headers.at(1).second, sealed.headers.at(2).second, sealed.headers.at(3).second};
        if (lineCount > 3) {
            proof.time = lines[3];
            proof.nonce = lines[4];
            const std::string proven =
                ConnectionUtils::ProvenText(ConnectionUtils::PathOf(chosen->first), form, proof.time, proof.nonce);
            proof.signature = ToHex(SignWith(std::string(kSigningKeySize, 'k'), proven));
        }
    }
    if (givenProof) proof.signature = *givenProof;
    constexpr int64_t kNow = 1736164800;  // Noon on 6 January 2025.
    try {
        (void)server::Answer(database, DateTime::FromUnixSeconds(kNow), ConnectionUtils::PathOf(chosen->first), form,
                             signature, proof);
    } catch (const server::Refusal&) {
    } catch (const std::exception& error) {
        Fault(std::string("the server fails a request: ") + error.what());
    }
    constexpr int64_t kDay = 24 * 60 * 60;
    if (!database.QueryOne("SELECT nonce FROM proofs WHERE at < ?1 OR at > ?2", {kNow - kDay, kNow + kDay}).IsNull())
        Fault("the server took a proof signed outside its window");
}

struct Target {
    std::string_view name;
    void (*read)(std::string_view);
};

constexpr Target kTargets[] = {
    {"save", SaveFile},     {"catalogue", LevelCatalogue}, {"remote", RemoteDocument},  {"duel", DuelMessage},
    {"level", PastedLevel}, {"answers", ServerAnswer},     {"requests", ServerRequest}, {"cloud", CloudCopy},
    {"stored", StoredFile}, {"running-duel", RunningDuel},
};

const Target* Find(std::string_view name) {
    for (const Target& target : kTargets) {
        if (target.name == name) return &target;
    }
    return nullptr;
}

}  // namespace

std::vector<std::string_view> TargetNames() {
    std::vector<std::string_view> names;
    for (const Target& target : kTargets) names.push_back(target.name);
    return names;
}

bool Prepare(std::string_view target) {
    if (Find(target) == nullptr) return false;
    BootGame();
    return true;
}

void Run(std::string_view target, std::string_view input) {
    Find(target)->read(input);
}

}  // namespace redoubt::Fuzz
