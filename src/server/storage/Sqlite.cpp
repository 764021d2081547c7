/*
 * Wraps SQLite so that statements are compiled once, run through `SqlRows`, and fail as
 * exceptions. `Query` takes a statement from the cache that `Prepare` fills and binds its
 * parameters in order; `Next` then steps it, and the column readers go through the row from left
 * to right. The cache owns the statements, and a `SqlRows` only resets its own when it goes, which
 * makes it ready for the next run.
 */
#include "server/storage/Sqlite.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace redoubt {
namespace {

/// How long to wait for another process that is writing, such as `redoubt-server lock`.
constexpr int kBusyMilliseconds = 5000;

// Takes the message from the connection, so it must run before another call on that connection
// replaces it.
void Check(sqlite3* connection, int status) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
    const auto message = fmt::format("{}: {}", sqlite3_db_filename(connection, "main"), sqlite3_errmsg(connection));
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) throw DamagedDatabase(message);
    throw std::runtime_error(message);
}

} // namespace

SqlRows::SqlRows(sqlite3_stmt* statement) : statement_(statement, sqlite3_reset) {}

bool SqlRows::Next() {
    const int status = sqlite3_step(statement_.get());
    Check(sqlite3_db_handle(statement_.get()), status);
    column_ = 0;
    return status == SQLITE_ROW;
}

std::int64_t SqlRows::Int64() {
    return sqlite3_column_int64(statement_.get(), column_++);
}

std::string SqlRows::Text() {
    // The text is fetched before its size, since fetching may convert the value and so change its
    // length in bytes. NULL reads as an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column_));
    const int size = sqlite3_column_bytes(statement_.get(), column_++);
    return text ? std::string(text, size) : std::string();
}

void SqlRows::Bind(std::int64_t value) {
    Check(sqlite3_db_handle(statement_.get()), sqlite3_bind_int64(statement_.get(), ++parameter_, value));
}

void SqlRows::Bind(std::string_view value) {
    const char* text = value.empty() ? "" : value.data(); // A null pointer would bind NULL.
    Check(sqlite3_db_handle(statement_.get()),
          sqlite3_bind_text64(statement_.get(), ++parameter_, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

Sqlite::Sqlite(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually gives a handle even when opening fails, so it is owned before the status is
    // looked at, and closed if this throws.
    connection_.reset(opened);
    if (status != SQLITE_OK) throw std::runtime_error(fmt::format("{}: {}", file.string(), sqlite3_errstr(status)));
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
}

void Sqlite::RunScript(const char* sql) {
    Check(connection_.get(), sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

bool Sqlite::InTransaction() const {
    // SQLite turns autocommit back on when it ends a transaction by itself, which is what
    // `Store::Run` looks for.
    return sqlite3_get_autocommit(connection_.get()) == 0;
}

void Sqlite::TryScript(const char* sql) noexcept {
    sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr);
}

sqlite3_stmt* Sqlite::Prepare(std::string_view sql) {
    if (const auto known = statements_.find(sql); known != statements_.end()) return known->second.get();
    sqlite3_stmt* statement = nullptr;
    Check(connection_.get(), sqlite3_prepare_v3(connection_.get(), sql.data(), static_cast<int>(sql.size()),
                                                SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    statements_.try_emplace(std::string(sql), statement, sqlite3_finalize);
    return statement;
}

int Sqlite::Changes() const {
    return sqlite3_changes(connection_.get());
}

} // namespace redoubt
