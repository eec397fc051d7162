/*
 * Turns a signed form into a call of a registered function and signs the reply. Answer finds the
 * function by path, unscrambles the fields, checks the signature over the parameter values, and
 * then runs the function inside a database transaction. The function reads its arguments through
 * Call, whose accessors throw a Refusal if one is missing or malformed. It can also ask whether
 * the request is signed with a player's key, and the first signature that holds uses up the
 * request's proof.
 */
#include "server/call.h"

#include <fmt/core.h>

#include "base/cipher.h"
#include "base/encoding.h"
#include "base/format.h"
#include "base/strings.h"
#include "online/requests/connection_utils.h"

namespace redoubt::server {
namespace {

using Texts = decltype(Call::parameters);

// The result refers into the map, so it is good only as long as the map lives.
const std::string& Required(const Texts& texts, std::string_view key) {
    const auto found = texts.find(key);
    if (found == texts.end()) throw Refusal(fmt::format("{} is missing", key));
    return found->second;
}

Json::Array ListOf(const Texts& texts, std::string_view key) {
    try {
        return Json::Parse(Required(texts, key)).AsArray();
    } catch (const DataError&) {
        throw Refusal(fmt::format("{} is no list", key));
    }
}

Texts UnscrambledFields(std::string_view form) {
    Texts fields;
    for (const std::string& field : Split(form, '&')) {
        // Only the first equals sign divides the field: a=b=c has the name a and the value b=c. A
        // field without one is refused below.
        const size_t equals = field.find('=');
        const auto value =
            equals != field.npos ? ConnectionUtils::FX(UrlUnescape(field.substr(equals + 1))) : std::nullopt;
        // emplace reports false for a name already present, so a repeated field is refused instead
        // of being dropped silently.
        if (!value || !fields.emplace(field.substr(0, equals), *value).second) throw Refusal("The form is malformed");
    }
    return fields;
}

// The field param lists the parameter names, and d0, d1 and so on hold their values in the same
// order. With param naming user and score, d0 as ann and d1 as 7, the result is user = ann and
// score = 7, and the signed text is ann7.
Texts SignedParameters(std::string_view form, const std::string& signature) {
    const Texts fields = UnscrambledFields(form);
    Texts parameters;
    std::string signedText;
    for (const Json& key : ListOf(fields, "param")) {
        // Each pass adds one parameter or throws, so the map's size is also the index of the next
        // value.
        const std::string& value = Required(fields, fmt::format("d{}", parameters.size()));
        if (!key.IsString() || !parameters.emplace(key.AsString(), value).second) throw Refusal("param is malformed");
        signedText += value;
    }
    if (!SignaturesMatch(ConnectionUtils::HMACSHA1_Hash(signedText), signature)) {
        throw Refusal("The signature is wrong", Refusal::kForbidden);
    }
    return parameters;
}

/// A proof is taken once, and only while its time lies within this of the server's, so that a proof that has been
/// seen (by a proxy, say, or in a log) does nothing when it is sent again. The game signs with the time of the
/// server's latest answer, but its first request of a session goes out on the device's calendar, which the player may
/// have set wrong, so the window is wide. Within it a request sent again is refused as well, since every proof taken is
/// remembered as long as its time lies within the window.
constexpr int64_t kSecondsAProofHolds = 24 * 60 * 60;
constexpr size_t kLongestNonce = 64;

void TakeProof(const Call& call) {
    const int64_t now = call.now.UnixSeconds();
    const std::optional<int64_t> time = ParseInt64(call.proof.time);
    if (!time || *time < now - kSecondsAProofHolds || *time > now + kSecondsAProofHolds) {
        throw Refusal("The request was signed too long ago, or ahead of the server's time", Refusal::kForbidden);
    }
    if (call.proof.nonce.empty() || call.proof.nonce.size() > kLongestNonce) {
        throw Refusal("The request's nonce is missing or too long");
    }
    // Proofs older than the window can be forgotten, because the time check above refuses them
    // anyway. Both use the same bound, so one exactly at the edge is still remembered.
    call.database.Change("DELETE FROM proofs WHERE at < ?1", {now - kSecondsAProofHolds});
    // A nonce already in the table makes the insert change nothing, and that zero marks a repeat.
    if (!call.database.Change("INSERT OR IGNORE INTO proofs VALUES (?1, ?2)", {call.proof.nonce, *time})) {
        throw Refusal("The request has been taken before", Refusal::kConflict);
    }
}

// The map is keyed by name and not by path, so each name's path is worked out and compared in
// turn.
Function::Body FunctionAt(std::string_view path) {
    for (const auto& [name, body] : Function::All()) {
        if (ConnectionUtils::PathOf(name) == path) return body;
    }
    throw Refusal("There is no such function", Refusal::kNotFound);
}

}  // namespace

std::string Call::Text(std::string_view key, size_t mostCharacters) const {
    const std::string& text = Required(parameters, key);
    if (CharacterCount(text) > mostCharacters) throw Refusal(fmt::format("{} is too long", key));
    return text;
}

int Call::Number(std::string_view key) const {
    const std::optional<int> number = ParseInt(Required(parameters, key));
    // Tests whether a number was read, not its value, so 0 is accepted.
    if (!number) throw Refusal(fmt::format("{} is no whole number", key));
    return *number;
}

Json::Array Call::List(std::string_view key) const {
    return ListOf(parameters, key);
}

std::string Call::Player(std::string_view key) const {
    std::string user = Text(key);
    if (database.QueryOne("SELECT id FROM players WHERE user = ?1", {user}).IsNull()) {
        throw Refusal(fmt::format("{} is no registered player", key), Refusal::kNotFound);
    }
    return user;
}

bool Call::IsSignedBy(std::string_view publicKey) const {
    const std::optional<std::string> key = FromHex(publicKey);
    const std::optional<std::string> signature = FromHex(proof.signature);
    // Hex that cannot be read counts as a signature that does not hold, and gives false instead of
    // a refusal.
    if (!key || !signature || !SignatureHolds(*key, provenText, *signature)) return false;
    // The proof is taken only after the signature holds, and once per call. Without the flag, a
    // function that checked two signatures would find its own nonce in the table and be refused as
    // a repeat.
    if (!std::exchange(isProofTaken, true)) TakeProof(*this);
    return true;
}

bool Call::MayActAs(const std::string& user) const {
    const Json key = database.QueryOne("SELECT public_key FROM player_keys WHERE user = ?1", {user});
    return key.IsNull() || IsSignedBy(key.At("public_key").AsString());
}

std::string Call::ActingAs(std::string user) const {
    if (!MayActAs(user)) throw Refusal("The player's own signature is missing or wrong", Refusal::kForbidden);
    return user;
}

std::map<std::string, Function::Body>& Function::All() {
    // Built on the first call, so code that runs before main can add functions whatever the order
    // in which files are initialized.
    static std::map<std::string, Body> functions;
    return functions;
}

Json Result(bool result) {
    return Json::Members{{"result", result}};
}

// The document goes in as a string of JSON text, not as a nested object, so the reader has to
// parse it a second time.
Json ResultWith(std::string_view key, Json::Members document) {
    return Json::Members{{"result", true}, {std::string(key), Json(std::move(document)).Text()}};
}

std::string Answer(Database& database, DateTime now, std::string_view path, std::string_view form,
                   const std::string& signature, const Proof& proof) {
    const Function::Body function = FunctionAt(path);
    // The proven text is made from the form as it arrived, still scrambled, while the parameters
    // come from its unscrambled fields.
    const Call call{SignedParameters(form, signature), database, now, proof,
                    ConnectionUtils::ProvenText(path, form, proof.time, proof.nonce)};
    const std::string payload = database.InTransaction([&] { return function(call); }).Text();
    // The hash covers the payload before it is scrambled, followed by the request's signature,
    // which ties the answer to that request.
    return Json(Json::Members{{"d1", ConnectionUtils::TX(payload)},
                              {"d3", ConnectionUtils::HMACSHA1_Hash(payload + signature)}})
        .Text();
}

}  // namespace redoubt::server
