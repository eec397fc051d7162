#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>

#include "base/json.h"

struct sqlite3;

namespace redoubt::server {

/// All that the server remembers, in one SQLite file. Statements are literals and values are only ever bound to their
/// `?1`, `?2`... Every failure throws.
class Database {
public:
    using Values = std::initializer_list<Json>;

    explicit Database(const std::filesystem::path& file);

    /// The rows that it gives, as objects keyed by column name, so that `AS` can name a column for the wire.
    Json::Array Query(const char* statement, Values values = {});
    /// The first row; a null value if there is none.
    Json QueryOne(const char* statement, Values values = {});
    /// Whether it changed any row.
    bool Change(const char* statement, Values values = {});

    /// Undoes all that `work` did if it throws.
    Json InTransaction(const std::function<Json()>& work);

private:
    void Require(bool worked) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace redoubt::server
