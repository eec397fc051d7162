#pragma once

#include <map>
#include <stdexcept>

#include "base/date_time.h"
#include "server/database.h"

namespace redoubt::server {

/// Why a request is turned away, with nothing changed.
struct Refusal : std::runtime_error {
    static constexpr int kBadRequest = 400;
    static constexpr int kForbidden = 403;
    static constexpr int kNotFound = 404;
    static constexpr int kConflict = 409;

    explicit Refusal(const std::string& reason, int httpStatus = kBadRequest)
        : std::runtime_error(reason), status(httpStatus) {}

    int status;
};

/// What a request brings to show that the player it acts for sent it, as the headers carry it; all empty without.
struct Proof {
    /// In hexadecimal.
    std::string signature;
    /// When it was signed, in Unix seconds, and a value of the sender's own that no other request carries.
    std::string time;
    std::string nonce;
};

/// One request whose signature holds. Asking for a parameter that is missing or of the wrong form throws `Refusal`.
struct Call {
    std::map<std::string, std::string, std::less<>> parameters;
    Database& database;
    DateTime now;
    Proof proof;
    /// The text that the player's signature must sign.
    std::string provenText;

    bool Has(std::string_view key) const { return parameters.contains(key); }
    std::string Text(std::string_view key, size_t mostCharacters = 128) const;
    int Number(std::string_view key) const;
    Json::Array List(std::string_view key) const;
    /// The id of a player who has registered.
    std::string Player(std::string_view key) const;

    /// Whether the request may do what that player does: it is signed with the key that the player has tied to their
    /// id, or the player has no key yet.
    bool MayActAs(const std::string& user) const;
    /// The same id, for a request that acts for that player; throws `Refusal` unless it may.
    std::string ActingAs(std::string user) const;
    /// Whether the proof holds for that public key, in hexadecimal. A proof that holds is taken once: it throws
    /// `Refusal` if the request was signed too long ago or ahead, or has been taken before.
    bool IsSignedBy(std::string_view publicKey) const;

    /// Whether `IsSignedBy` has taken the proof already: a call may check it against more than one player's key.
    mutable bool isProofTaken = false;
};

/// One function of the API is one constant at namespace scope. It answers the payload.
class Function {
public:
    using Body = Json (*)(const Call&);

    Function(std::string_view name, Body body) { All()[std::string(name)] = body; }

    static std::map<std::string, Body>& All();
};

Json Result(bool result);
/// A success that carries a document, which travels as a text inside the payload.
Json ResultWith(std::string_view key, Json::Members document);

/// The body of the answer to a POST of that form with that signature, and with that player's proof, which may be
/// empty. Throws `Refusal`.
std::string Answer(Database& database, DateTime now, std::string_view path, std::string_view form,
                   const std::string& signature, const Proof& proof);

}  // namespace redoubt::server
