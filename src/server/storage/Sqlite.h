#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace redoubt {

/// One run of a statement, which ends when this goes.
class SqlRows {
public:
    explicit SqlRows(sqlite3_stmt* statement);

    /// Moves to the first or the next row; false when there is none.
    bool Next();

    /// Each of these reads the next column of the row.
    std::int64_t Int64();
    int Int() { return static_cast<int>(Int64()); }
    std::string Text();

    /// Each of these fills the next parameter.
    void Bind(std::int64_t value);
    void Bind(std::string_view value);

private:
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
    int parameter_ = 0;
    int column_ = 0;
};

/// The file's contents are bad, as opposed to the disk being full or the file busy.
class DamagedDatabase : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A connection for one thread at a time. Every failure throws `std::runtime_error`.
class Sqlite {
public:
    explicit Sqlite(const std::filesystem::path& file);

    /// Several statements, without parameters.
    void RunScript(const char* sql);

    /// The same, for work whose failure does no harm.
    void TryScript(const char* sql) noexcept;

    /// `sql` is a constant, prepared once. Two runs of the same statement must not overlap.
    [[nodiscard]] SqlRows Query(std::string_view sql, const auto&... parameters) {
        SqlRows rows(Prepare(sql));
        (rows.Bind(parameters), ...);
        return rows;
    }

    /// Returns the number of rows changed.
    int Run(std::string_view sql, const auto&... parameters) {
        Query(sql, parameters...).Next();
        return Changes();
    }

    /// The first column of the first row; 0 when there is none.
    std::int64_t Scalar(std::string_view sql, const auto&... parameters) {
        SqlRows rows = Query(sql, parameters...);
        return rows.Next() ? rows.Int64() : 0;
    }

    bool InTransaction() const;

private:
    sqlite3_stmt* Prepare(std::string_view sql);
    int Changes() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>, std::less<>> statements_;
};

} // namespace redoubt
