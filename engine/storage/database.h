#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/storage/store.h"

struct sqlite3;
struct sqlite3_stmt;

class DatabaseError : public std::runtime_error {
public:
    enum class Cause {
        Damaged,      ///< The file's contents are at fault.
        DiskFull,     ///< There is no room for what was to be written.
        NotWritable,  ///< A permission or a read-only file keeps it from being written.
        StaleLog,     ///< The write-ahead log is older than the file: read in, it would mix old values with new.
        Other,
    };

    DatabaseError(const std::string& message, Cause cause) : std::runtime_error(message), cause(cause) {}

    Cause cause;
};

/// One SQLite file with the table `entries(key, value)`. Every operation throws `DatabaseError` on failure.
class Database {
public:
    /// Without `create`, a file that lacks the table counts as damaged. Each commit counts itself in the file's header,
    /// so a log that ends before the count that the file itself holds is known for one left from an earlier moment.
    Database(const std::filesystem::path& file, bool create);

    /// Checks the whole file, the keys' index as well as the table, then visits every row whose value the store can
    /// hold.
    void ReadAll(const std::function<void(std::string_view key, Store::StoredValue value)>& visit);

    /// Either all that `write` does is stored, or none of it.
    void Transact(const std::function<void()>& write);
    void Put(std::string_view key, const Store::StoredValue& value);
    void Erase(std::string_view key);

    /// Moves what the write-ahead log holds into the file and cuts the log to nothing, which gives its space back.
    void EmptyLog();

    /// Writes a whole copy to a file that does not exist yet. The copy is made through this connection, because
    /// opening and closing the file in any other way drops the locks that tell other programs the file is in use.
    void CopyTo(const std::filesystem::path& file);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    int Check(int result) const;
    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    void RunFor(const Statement& statement, std::string_view key);

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, Closer> connection_;
    Statement put_;
    Statement erase_;
    Statement commits_;
};
