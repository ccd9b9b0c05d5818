#include "engine/storage/database.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/statvfs.h>

#include "engine/core/scope_exit.h"

namespace {

std::string_view ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string_view(text, sqlite3_column_bytes(row, column)) : std::string_view();
}

std::optional<Store::StoredValue> ColumnValue(sqlite3_stmt* row, int column) {
    const int type = sqlite3_column_type(row, column);
    if (type == SQLITE_TEXT) return std::string(ColumnText(row, column));
    if (type == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(row, column))) {
        return sqlite3_column_int(row, column);
    }
    if (type == SQLITE_FLOAT && std::abs(sqlite3_column_double(row, column)) <= std::numeric_limits<float>::max()) {
        return static_cast<float>(sqlite3_column_double(row, column));
    }
    return std::nullopt;
}

/// Whether the disk that holds the file, or the limit that the system puts on a file's size, leaves little room.
bool LittleRoomFor(const std::filesystem::path& file) {
    constexpr uintmax_t kLittle = 1 << 20;  // More than a few commits need, and less than any disk keeps spare.
    struct statvfs disk {};
    if (statvfs(file.parent_path().c_str(), &disk) == 0 && uintmax_t(disk.f_bavail) * disk.f_frsize < kLittle)
        return true;
    rlimit size{};
    return getrlimit(RLIMIT_FSIZE, &size) == 0 && size.rlim_cur != RLIM_INFINITY;
}

/// A failed write may come back as a plain write error whose reason is lost on the way.
DatabaseError::Cause CauseOf(int result, int systemError, const std::filesystem::path& file) {
    using enum DatabaseError::Cause;
    // The statements are fixed, so a plain error means that the table is not what it should be.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) return Damaged;
    if (result == SQLITE_FULL) return DiskFull;
    if (result == SQLITE_READONLY || result == SQLITE_PERM) return NotWritable;
    if (result == SQLITE_IOERR || result == SQLITE_CANTOPEN) {
        // Writing the log's index reports a full disk as a failed write, with the reason only in errno.
        if (systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG) return DiskFull;
        if (systemError == EACCES || systemError == EPERM || systemError == EROFS) return NotWritable;
        if (LittleRoomFor(file)) return DiskFull;
    }
    return Other;
}

std::string Describe(DatabaseError::Cause cause, const char* message) {
    // What the library says of a full disk varies with the file that it was writing, and is often "disk I/O error".
    return cause == DatabaseError::Cause::DiskFull ? "the disk is full" : message;
}

/// The count of commits as the file holds it without its log: the header's user version, a big-endian number.
std::optional<uint32_t> CommitsInFile(const std::filesystem::path& file) {
    std::array<char, 100> header{};
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(header.data(), header.size()) ||
        std::string_view(header.data(), 16) != std::string_view("SQLite format 3", 16)) {
        return std::nullopt;
    }
    uint32_t count = 0;
    for (int at = 60; at < 64; ++at) count = count << 8 | static_cast<uint8_t>(header[at]);
    return count;
}

int Bind(sqlite3_stmt* statement, int index, int value) { return sqlite3_bind_int(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, float value) { return sqlite3_bind_double(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::filesystem::path& file, bool create) : file_(file) {
    const std::optional<uint32_t> inFile = CommitsInFile(file);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    connection_.reset(connection);
    Check(result);
    // Until the log is known to belong, closing must not fold it into the file.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (create) Execute("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value)");
    commits_ = Prepare("PRAGMA user_version");
    if (inFile) {
        Check(sqlite3_step(commits_.get()));
        const auto inLog = static_cast<uint32_t>(sqlite3_column_int(commits_.get(), 0));
        sqlite3_reset(commits_.get());
        // Counted around the circle, so that the count may wrap.
        if (static_cast<int32_t>(inLog - *inFile) < 0) {
            throw DatabaseError("its write-ahead log is older than the file", DatabaseError::Cause::StaleLog);
        }
    }
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    put_ = Prepare("INSERT INTO entries(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    erase_ = Prepare("DELETE FROM entries WHERE key = ?1");
    // A commit does not wait for the disk. A power cut can lose the last few, but never half of one.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

int Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const auto cause = CauseOf(result & 0xff, sqlite3_system_errno(connection_.get()), file_);
    throw DatabaseError(Describe(cause, sqlite3_errmsg(connection_.get())), cause);
}

void Database::Execute(const char* sql) { Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

Database::Statement Database::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void Database::ReadAll(const std::function<void(std::string_view, Store::StoredValue)>& visit) {
    // The quick check leaves out the index, where one changed byte can hide a key from every later read.
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    Check(sqlite3_step(check.get()));
    const std::string_view verdict = ColumnText(check.get(), 0);
    if (verdict != "ok") throw DatabaseError("it fails its integrity check", DatabaseError::Cause::Damaged);

    const Statement rows = Prepare("SELECT key, value FROM entries");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
        if (auto value = ColumnValue(rows.get(), 1)) visit(ColumnText(rows.get(), 0), std::move(*value));
    }
}

void Database::Transact(const std::function<void()>& write) {
    const ScopeExit undoIfUnfinished([connection = connection_.get()] {
        if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    });
    Execute("BEGIN IMMEDIATE");
    write();
    Check(sqlite3_step(commits_.get()));
    const auto count = static_cast<uint32_t>(sqlite3_column_int(commits_.get(), 0));
    sqlite3_reset(commits_.get());
    Execute(fmt::format("PRAGMA user_version = {}", static_cast<int32_t>(count + 1)).c_str());
    Execute("COMMIT");
}

void Database::RunFor(const Statement& statement, std::string_view key) {
    const ScopeExit reset([&] { sqlite3_reset(statement.get()); });
    Check(Bind(statement.get(), 1, key));
    Check(sqlite3_step(statement.get()));
}

void Database::Put(std::string_view key, const Store::StoredValue& value) {
    Check(std::visit([this](const auto& content) { return Bind(put_.get(), 2, content); }, value));
    RunFor(put_, key);
}

void Database::Erase(std::string_view key) { RunFor(erase_, key); }

void Database::EmptyLog() { Execute("PRAGMA wal_checkpoint(TRUNCATE)"); }

void Database::CopyTo(const std::filesystem::path& file) {
    // Page by page, which is several times faster than rebuilding the table and its index into the copy.
    sqlite3* target = nullptr;
    const int opened = sqlite3_open(file.c_str(), &target);
    const std::unique_ptr<sqlite3, Closer> copy(target);
    const auto fail = [&target, &file](int result) {
        const auto cause = CauseOf(result & 0xff, sqlite3_system_errno(target), file);
        throw DatabaseError(Describe(cause, sqlite3_errstr(result)), cause);
    };
    if (opened != SQLITE_OK) fail(opened);
    // The copy is renamed into place only once it is whole, so it needs neither a journal nor a wait for the disk.
    sqlite3_exec(target, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", connection_.get(), "main");
    if (!backup) fail(sqlite3_errcode(target));
    sqlite3_backup_step(backup, -1);
    if (const int result = sqlite3_backup_finish(backup); result != SQLITE_OK) fail(result);
}
