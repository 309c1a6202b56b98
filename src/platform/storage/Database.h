#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace tandix {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), _code(code) {}

    /// The file is damaged or is no database, as opposed to being out of reach for now.
    bool IsCorruption() const;
    /// The statement is malformed, or does not fit the file's tables.
    bool IsBadStatement() const;

private:
    int _code;
};

/// A bound parameter or a column of a result. Reading a null, or a text as a number, gives zero or the empty text.
class SqlValue {
public:
    SqlValue(std::nullptr_t = nullptr) {}
    template <std::integral T>
    SqlValue(T value) : _value(static_cast<std::int64_t>(value)) {}
    SqlValue(double value) : _value(value) {}
    SqlValue(std::string text) : _value(std::move(text)) {}
    SqlValue(std::string_view text) : _value(std::string(text)) {}
    SqlValue(const char* text) : _value(std::string(text)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsInt() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsDouble() const { return std::holds_alternative<double>(_value); }
    bool IsText() const { return std::holds_alternative<std::string>(_value); }

    int AsInt() const { return static_cast<int>(AsInt64()); }
    std::int64_t AsInt64() const;
    double AsDouble() const;
    const std::string& AsText() const;

    bool operator==(const SqlValue&) const = default;

private:
    std::variant<std::monostate, std::int64_t, double, std::string> _value;
};

using SqlRow = std::vector<SqlValue>;

/// One connection to an SQLite file, for one thread at a time. Every failure throws DatabaseError.
///
///     DatabaseTransaction transaction(database);
///     database.Execute("UPDATE players SET gold = ? WHERE id = ?", {gold, id});
///     transaction.Commit();
class Database {
public:
    using Parameters = std::initializer_list<SqlValue>;

    /// Opens or creates the file (owner-only), with a write-ahead log and full sync. `":memory:"` needs no file.
    /// An exclusive connection keeps all others out, and in return can be opened on a full disk.
    enum class Access { Shared, Exclusive };
    explicit Database(const std::string& path, Access access = Access::Shared);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs several statements without parameters, such as a schema.
    void ExecuteScript(const char* sql);
    /// Runs one statement and returns how many rows it inserted, changed or deleted.
    int Execute(const char* sql, Parameters parameters = {});
    std::vector<SqlRow> Query(const char* sql, Parameters parameters = {});
    /// The first row, if there is one.
    std::optional<SqlRow> QueryRow(const char* sql, Parameters parameters = {});
    std::int64_t LastInsertId() const;
    /// Reads the whole file and throws a corruption error if it is damaged.
    void CheckIntegrity();

    /// Renames a closed, damaged database and its log to "<path>.corrupt", making room for a new one.
    static void SetAside(const std::string& path);

private:
    friend class DatabaseTransaction;

    sqlite3* _connection = nullptr;
};

/// Rolls back unless committed. Transactions do not nest.
class DatabaseTransaction {
public:
    explicit DatabaseTransaction(Database& database);
    ~DatabaseTransaction();
    DatabaseTransaction(const DatabaseTransaction&) = delete;
    DatabaseTransaction& operator=(const DatabaseTransaction&) = delete;

    void Commit();

private:
    Database& _database;
    bool _committed = false;
};

}  // namespace tandix
