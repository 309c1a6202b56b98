/*
 * Turns SQL text and typed values into calls on one SQLite connection, and error codes into
 * DatabaseError. Execute, Query and QueryRow build a short-lived Statement that compiles the SQL,
 * binds the values and is stepped for rows, while ExecuteScript hands its text straight to SQLite.
 * No Statement outlives the method that made it, so none is open when the connection is closed. A
 * DatabaseTransaction brackets such calls and must end before its Database does.
 */
#include "platform/storage/Database.h"

#include <sqlite3.h>

#include <memory>

#include "platform/storage/Files.h"

namespace tandix {
namespace {

constexpr int BusyTimeoutMs = 5000;

// Must directly follow the call that gave `code`, because sqlite3_errmsg describes the
// connection's latest call. SQLITE_ROW and SQLITE_DONE are normal answers of a step.
void Check(sqlite3* connection, int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        throw DatabaseError(code, sqlite3_errmsg(connection));
}

class Statement {
public:
    /// The parameters must outlive the statement.
    Statement(sqlite3* connection, const char* sql, Database::Parameters parameters) : _connection(connection) {
        sqlite3_stmt* prepared = nullptr;
        // Compiles just the first statement of `sql`; the null last argument drops whatever
        // follows, so scripts need ExecuteScript.
        Check(connection, sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr));
        // Owned before the checks below, so that a throw from them still finalizes it.
        _statement.reset(prepared);
        if (sqlite3_bind_parameter_count(prepared) != std::ssize(parameters))
            throw DatabaseError(SQLITE_RANGE, std::string("wrong number of parameters for ") + sql);
        int index = 0;
        for (const SqlValue& parameter : parameters) Check(connection, Bind(++index, parameter));
    }

    /// False once there are no more rows.
    bool Step() {
        const int code = sqlite3_step(_statement.get());
        Check(_connection, code);
        return code == SQLITE_ROW;
    }

    SqlRow Row() const {
        SqlRow row;
        for (int i = 0; i < sqlite3_column_count(_statement.get()); ++i) row.push_back(Column(i));
        return row;
    }

private:
    int Bind(int index, const SqlValue& value) {
        sqlite3_stmt* statement = _statement.get();
        if (value.IsNull()) return sqlite3_bind_null(statement, index);
        if (value.IsInt()) return sqlite3_bind_int64(statement, index, value.AsInt64());
        if (value.IsDouble()) return sqlite3_bind_double(statement, index, value.AsDouble());
        // The null destructor is SQLITE_STATIC: SQLite reads the text in place while it steps,
        // without a copy.
        return sqlite3_bind_text64(statement, index, value.AsText().data(), value.AsText().size(), nullptr,
                                   SQLITE_UTF8);
    }

    SqlValue Column(int index) const {
        sqlite3_stmt* statement = _statement.get();
        switch (sqlite3_column_type(statement, index)) {
            case SQLITE_NULL: return {};
            case SQLITE_INTEGER: return sqlite3_column_int64(statement, index);
            case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
            // Texts and blobs both arrive as raw bytes. An empty blob gives a null pointer with
            // length 0, which string_view accepts.
            default: {
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
                return std::string_view(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, index)));
            }
        }
    }

    sqlite3* _connection;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement{nullptr, sqlite3_finalize};
};

}  // namespace

bool DatabaseError::IsCorruption() const {
    return _code == SQLITE_CORRUPT || _code == SQLITE_NOTADB;
}

bool DatabaseError::IsBadStatement() const {
    return _code == SQLITE_ERROR;
}

// A double is cut toward zero, 2.9 to 2. Outside the 64-bit range the cast would be undefined, so
// the result is 0, also for NaN, which fails both comparisons.
std::int64_t SqlValue::AsInt64() const {
    if (const double* number = std::get_if<double>(&_value))
        return *number > -0x1p63 && *number < 0x1p63 ? static_cast<std::int64_t>(*number) : 0;
    return IsInt() ? std::get<std::int64_t>(_value) : 0;
}

double SqlValue::AsDouble() const {
    return IsDouble() ? std::get<double>(_value) : static_cast<double>(AsInt64());
}

const std::string& SqlValue::AsText() const {
    static const std::string empty;
    return IsText() ? std::get<std::string>(_value) : empty;
}

Database::Database(const std::string& path, Access access) {
    // Made here to be owner-only; SQLite gives the log the same permissions.
    if (path != ":memory:" && !Files::Exists(path)) Files::Append(path, "");
    try {
        // Without SQLITE_OPEN_CREATE the file must exist by now; SQLite takes an empty file for an
        // empty database.
        const int code = sqlite3_open_v2(path.c_str(), &_connection, SQLITE_OPEN_READWRITE, nullptr);
        Check(_connection, code);
        sqlite3_busy_timeout(_connection, BusyTimeoutMs);
        // Set before WAL is entered, so that SQLite keeps the log's index in its own memory and
        // needs no -shm file.
        if (access == Access::Exclusive) ExecuteScript("PRAGMA locking_mode = EXCLUSIVE");
        ExecuteScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    } catch (const DatabaseError&) {
        // The destructor does not run when the constructor throws, so the connection is closed
        // here.
        sqlite3_close(_connection);
        throw;
    }
}

Database::~Database() {
    sqlite3_close(_connection);
}

void Database::ExecuteScript(const char* sql) {
    Check(_connection, sqlite3_exec(_connection, sql, nullptr, nullptr, nullptr));
}

int Database::Execute(const char* sql, Parameters parameters) {
    Query(sql, parameters);
    return sqlite3_changes(_connection);
}

std::vector<SqlRow> Database::Query(const char* sql, Parameters parameters) {
    Statement statement(_connection, sql, parameters);
    std::vector<SqlRow> rows;
    while (statement.Step()) rows.push_back(statement.Row());
    return rows;
}

std::optional<SqlRow> Database::QueryRow(const char* sql, Parameters parameters) {
    Statement statement(_connection, sql, parameters);
    return statement.Step() ? std::optional(statement.Row()) : std::nullopt;
}

std::int64_t Database::LastInsertId() const {
    return sqlite3_last_insert_rowid(_connection);
}

void Database::CheckIntegrity() {
    const auto verdict = QueryRow("PRAGMA integrity_check(1)");
    if (!verdict || verdict->front().AsText() != "ok")
        throw DatabaseError(SQLITE_CORRUPT, sqlite3_errstr(SQLITE_CORRUPT));
}

void Database::SetAside(const std::string& path) {
    for (const char* suffix : {"-wal", "-shm", ""}) {
        // Clears the copy of an earlier call, which would otherwise stay beside the new one when
        // there is no such file to move now. The main file goes last, so that an interruption
        // leaves no old log beside a vacant path.
        Files::Delete(path + ".corrupt" + suffix);
        Files::Move(path + suffix, path + ".corrupt" + suffix);
    }
}

DatabaseTransaction::DatabaseTransaction(Database& database) : _database(database) {
    // Takes the write lock now, so that waiting for another writer happens here and not halfway
    // through.
    _database.ExecuteScript("BEGIN IMMEDIATE");
}

DatabaseTransaction::~DatabaseTransaction() {
    // Fails harmlessly after an error on which SQLite has rolled back by itself.
    if (!_committed) sqlite3_exec(_database._connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void DatabaseTransaction::Commit() {
    _database.ExecuteScript("COMMIT");
    // Set after COMMIT has succeeded: if it throws, the destructor still rolls back.
    _committed = true;
}

}  // namespace tandix
