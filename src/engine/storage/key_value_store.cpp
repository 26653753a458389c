/*
 * Keeps texts and integers in one SQLite table, through statements that bind their values, step
 * once and finalize themselves. Opening checks the file, turns on write-ahead logging and makes
 * the table; a file found damaged is renamed and a new one opened in its place. A read fetches the
 * row of its key and looks at the type stored there, while a write first sets the connection's
 * sync level and then runs its statement. SQLite's result codes become exceptions in one function,
 * which gives damage its own type so that the constructor can tell it from other failures.
 */
#include "engine/storage/key_value_store.h"

#include <sqlite3.h>

#include "engine/log/logger.h"

namespace Engine {
namespace {

const Logger cLog{"KeyValueStore"};

constexpr int cBusyTimeoutMs = 2000;

// Derives from runtime_error, so a handler for it must stand before the general one. Outside the
// constructor it reaches callers as an ordinary runtime_error.
class DamagedStore final : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A step answers ROW or DONE on success, so these pass as well as OK. The comparisons expect
// primary result codes, which SQLite returns unless extended ones are turned on.
int Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const auto text = fmt::format("key-value store: {0}", sqlite3_errstr(result));
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw DamagedStore(text);
    throw std::runtime_error(text);
}

// One statement, bound and run up to its first row.
class Query final {
public:
    // Parameters count from 1, hence the increment before each bind. Texts are bound without a
    // copy, so their bytes must stay alive until the step below has run.
    Query(sqlite3& database, const char* sql, const auto&... values) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(&database, sql, -1, &statement, nullptr));
        _statement.reset(statement);
        [[maybe_unused]] int index = 0;
        (Bind(++index, values), ...);
        _hasRow = Check(sqlite3_step(statement)) == SQLITE_ROW;
    }

    bool HasRow() const { return _hasRow; }
    // The row is tested first, because a column may be read only while the statement stands on a
    // row.
    bool Holds(int type) const { return _hasRow && sqlite3_column_type(_statement.get(), 0) == type; }
    int64_t Int() const { return sqlite3_column_int64(_statement.get(), 0); }
    std::string Text() const {
        // The text is fetched before its length, since the fetch may convert the value and the
        // length must count the converted bytes. Using the length keeps zero bytes inside a text.
        const auto* text = sqlite3_column_text(_statement.get(), 0);
        return {text, text + sqlite3_column_bytes(_statement.get(), 0)};
    }

private:
    void Bind(int index, int64_t value) { Check(sqlite3_bind_int64(_statement.get(), index, value)); }
    void Bind(int index, std::string_view text) {
        // A null pointer would bind NULL rather than the empty text.
        Check(sqlite3_bind_text64(_statement.get(), index, text.empty() ? "" : text.data(), text.size(),
                                  SQLITE_STATIC, SQLITE_UTF8));
    }

    // Finalizes even when a bind or the step throws. sqlite3_close refuses a connection with live
    // statements, so no query may outlast the store's connection.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement{nullptr, sqlite3_finalize};
    bool _hasRow = false;
};

void Execute(sqlite3& database, const char* sql, const auto&... values) {
    const Query query(database, sql, values...);
}

void Write(sqlite3& database, Durability durability, const char* sql, const auto&... values) {
    Execute(database,
            durability == Durability::Synced ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    Execute(database, sql, values...);
}

constexpr const char* cSelect = "SELECT value FROM entries WHERE key = ?";
constexpr const char* cReplace = "REPLACE INTO entries (key, value) VALUES (?, ?)";

}  // namespace

KeyValueStore::KeyValueStore() {
    Open(":memory:");
}

KeyValueStore::KeyValueStore(const std::filesystem::path& file) {
    // Made absolute because a bare file name has an empty parent path, which names no folder to
    // create.
    const auto name = std::filesystem::absolute(file);
    std::filesystem::create_directories(name.parent_path());
    try {
        Open(name);
    } catch (const DamagedStore& error) {
        cLog.Error(error, "{0} is damaged; starting with an empty store", name);
        _database.reset();
        // An earlier ".damaged" file of the same name is replaced. What this handler throws is not
        // caught by the one below, so a second failure goes straight to the caller.
        std::filesystem::rename(name, name.string() + ".damaged");
        // These journals belong to the old file and must not be found beside the new one. Removing
        // one that does not exist is no error.
        for (const char* journal : {"-wal", "-shm"}) std::filesystem::remove(name.string() + journal);
        Open(name);
    } catch (const std::runtime_error& error) {
        // To a full disk SQLite may say no more than "disk I/O error".
        const int cause = _database ? sqlite3_system_errno(_database.get()) : 0;
        throw std::runtime_error(fmt::format("cannot open {0}: {1}", name.string(),
                                             cause ? std::generic_category().message(cause) : error.what()));
    }
}

void KeyValueStore::Open(const std::string& name) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(name.c_str(), &database);
    // Owned before the result is checked: SQLite usually hands out a connection even when opening
    // fails. It must be closed, and the constructor asks it for the system's error.
    _database = {database, sqlite3_close};
    Check(result);
    sqlite3_busy_timeout(database, cBusyTimeoutMs);
    // Opening reads little or nothing of the file, so this is where one that is no database shows
    // itself. The check answers "ok" or describes the first problem.
    if (Query(*database, "PRAGMA quick_check(1)").Text() != "ok") throw DamagedStore("it fails its check");
    Execute(*database, "PRAGMA journal_mode = WAL");
    // The value column has no declared type, so a value stays as it was bound: after SetString
    // with "5", GetInt finds none.
    Write(*database, Durability::Synced, "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value)");
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return Query(*_database, cSelect, key).HasRow();
}

std::optional<std::string> KeyValueStore::GetString(std::string_view key) const {
    const Query query(*_database, cSelect, key);
    return query.Holds(SQLITE_TEXT) ? std::optional(query.Text()) : std::nullopt;
}

std::optional<int64_t> KeyValueStore::GetInt(std::string_view key) const {
    const Query query(*_database, cSelect, key);
    return query.Holds(SQLITE_INTEGER) ? std::optional(query.Int()) : std::nullopt;
}

void KeyValueStore::SetString(std::string_view key, std::string_view value, Durability durability) {
    Write(*_database, durability, cReplace, key, value);
}

void KeyValueStore::SetInt(std::string_view key, int64_t value) {
    Write(*_database, Durability::Synced, cReplace, key, value);
}

void KeyValueStore::Remove(std::string_view key) {
    Write(*_database, Durability::Synced, "DELETE FROM entries WHERE key = ?", key);
}

void KeyValueStore::Clear() {
    Write(*_database, Durability::Synced, "DELETE FROM entries");
}

}  // namespace Engine
