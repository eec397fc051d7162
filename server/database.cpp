/*
 * Keeps one SQLite connection and turns statements into JSON rows. Opening the file also creates
 * whatever part of the schema is absent. Query does the work of preparing, binding, stepping and
 * reading; QueryOne, Change and the start and end of a transaction go through it. Failures become
 * exceptions, which InTransaction relies on to know when to roll back.
 */
#include "server/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace redoubt::server {
namespace {

// Run at each start, so everything is IF NOT EXISTS; a column added to a table here does not reach
// a file that already has that table. In ranks, equal scores get different ranks, the older row
// first: scores 50, 80, 80 in order of entry rank 3, 1, 2.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY,
        user TEXT NOT NULL UNIQUE,
        code TEXT NOT NULL UNIQUE,
        device TEXT NOT NULL,
        name TEXT NOT NULL,
        avatar INTEGER NOT NULL,
        level INTEGER NOT NULL,
        stars INTEGER NOT NULL DEFAULT 0,
        invited_by TEXT,
        reward_state TEXT NOT NULL DEFAULT '');
    CREATE TABLE IF NOT EXISTS friendships (
        sender TEXT NOT NULL,
        target TEXT NOT NULL,
        accepted INTEGER NOT NULL,
        PRIMARY KEY (sender, target));
    CREATE TABLE IF NOT EXISTS scores (
        board TEXT NOT NULL,
        user TEXT NOT NULL,
        score INTEGER NOT NULL,
        prize TEXT,
        PRIMARY KEY (board, user));
    CREATE TABLE IF NOT EXISTS player_keys (user TEXT PRIMARY KEY, public_key TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS posts (
        user TEXT NOT NULL,
        request TEXT NOT NULL,
        at INTEGER NOT NULL,
        PRIMARY KEY (user, request));
    CREATE TABLE IF NOT EXISTS proofs (nonce TEXT PRIMARY KEY, at INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS proofs_by_time ON proofs (at);
    CREATE TABLE IF NOT EXISTS purchases (user TEXT NOT NULL, product TEXT NOT NULL, market TEXT NOT NULL);
    CREATE VIEW IF NOT EXISTS ranks AS
        SELECT board, user, score, row_number() OVER (PARTITION BY board ORDER BY score DESC, rowid) AS rank
        FROM scores;
)";

int Bind(sqlite3_stmt* statement, int place, const Json& value) {
    if (value.IsInteger()) return sqlite3_bind_int64(statement, place, value.AsInteger());
    const std::string& text = value.AsString();
    // SQLITE_STATIC makes no copy, so the text must outlive the stepping. In Query the caller's
    // values do.
    return sqlite3_bind_text(statement, place, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

Json Cell(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
        default: {
            // Whole, by its length: a name may hold a NUL, which the text's end would cut it at.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : "";
        }
    }
}

}  // namespace

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite usually hands back a connection even when opening fails. Owning it before the check
    // lets the error text be read from it and closes it afterwards.
    _connection.reset(opened);
    Require(result == SQLITE_OK);
    // The schema is many statements, and Query would run only the first.
    Require(sqlite3_exec(opened, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK);
}

// The text describes the latest call on the connection, so check a result before making another
// call.
void Database::Require(bool worked) const {
    if (!worked) throw std::runtime_error(fmt::format("The database failed: {}", sqlite3_errmsg(_connection.get())));
}

Json::Array Database::Query(const char* statement, Values values) {
    sqlite3_stmt* prepared = nullptr;
    Require(sqlite3_prepare_v2(_connection.get(), statement, -1, &prepared, nullptr) == SQLITE_OK);
    // Finalizes on every way out, exceptions included; a statement left open would keep the
    // connection from closing.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> held(prepared, sqlite3_finalize);
    int place = 0;
    // SQLite counts places from 1, so the first value goes to ?1.
    for (const Json& value : values) Require(Bind(prepared, ++place, value) == SQLITE_OK);

    Json::Array rows;
    // Steps to the end even if the caller wants one row or none, since a statement outside a
    // transaction commits only when it finishes.
    for (int step = sqlite3_step(prepared); step != SQLITE_DONE; step = sqlite3_step(prepared)) {
        Require(step == SQLITE_ROW);
        Json& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            row.Set(sqlite3_column_name(prepared, column), Cell(prepared, column));
        }
    }
    return rows;
}

Json Database::QueryOne(const char* statement, Values values) {
    const Json::Array rows = Query(statement, values);
    return rows.empty() ? Json() : rows.front();
}

bool Database::Change(const char* statement, Values values) {
    Query(statement, values);
    // Counts rows matched, even if their values stay the same, while an INSERT OR IGNORE that is
    // skipped counts 0. The count is left alone by a SELECT, so pass only INSERT, UPDATE or
    // DELETE.
    return sqlite3_changes(_connection.get()) > 0;
}

Json Database::InTransaction(const std::function<Json()>& work) {
    // SQLite does not nest BEGIN, so work must not call InTransaction again.
    Query("BEGIN");
    try {
        Json result = work();
        // Inside the try, so a failed commit is rolled back too.
        Query("COMMIT");
        return result;
    } catch (...) {
        // Not through Query, whose own exception would replace the one being passed on.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace redoubt::server
