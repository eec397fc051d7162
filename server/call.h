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

    explicit Refusal(const std::string& reason, int httpStatus = kBadRequest)
        : std::runtime_error(reason), status(httpStatus) {}

    int status;
};

/// One request whose signature holds. Asking for a parameter that is missing or of the wrong form throws `Refusal`.
struct Call {
    std::map<std::string, std::string, std::less<>> parameters;
    Database& database;
    DateTime now;

    std::string Text(std::string_view key, size_t mostCharacters = 128) const;
    int Number(std::string_view key) const;
    Json::Array List(std::string_view key) const;
    /// The id of a player who has registered.
    std::string Player(std::string_view key) const;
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

/// The body of the answer to a POST of that form with that signature. Throws `Refusal`.
std::string Answer(Database& database, DateTime now, std::string_view path, std::string_view form,
                   const std::string& signature);

}  // namespace redoubt::server
