#include "engine/storage/save_file.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/guard.h"
#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace {

fs::path WithSuffix(const fs::path& file, std::string_view suffix) { return fs::path(file) += suffix; }

/// At every moment `to` is either the old file or the whole new one. A copy cut short by a full disk is removed, so
/// that it does not keep the room that the game needs.
void ReplaceWithCopy(const fs::path& from, const fs::path& to) {
    const fs::path partial = WithSuffix(to, ".partial");
    try {
        fs::copy_file(from, partial, fs::copy_options::overwrite_existing);
    } catch (const fs::filesystem_error&) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        throw;
    }
    fs::rename(partial, to);
}

/// Free for the file and for its log, either of which may be set aside alone.
fs::path UnusedDamagedName(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = WithSuffix(file, fmt::format(".damaged-{}", number));
        if (!fs::exists(name) && !fs::exists(WithSuffix(name, "-wal"))) return name;
    }
}

/// In plain words where the player can mend it: the library calls a full disk by several names.
std::string ReasonFor(const std::exception& error) {
    if (const auto* failure = dynamic_cast<const fs::filesystem_error*>(&error)) {
        const std::error_code code = failure->code();
        if (code == std::errc::no_space_on_device || code == std::errc::file_too_large) return "the disk is full";
    }
    return error.what();
}

Store::Trouble TroubleOf(DatabaseError::Cause cause) {
    switch (cause) {
        case DatabaseError::Cause::DiskFull: return Store::Trouble::DiskFull;
        case DatabaseError::Cause::NotWritable: return Store::Trouble::NotWritable;
        default: return Store::Trouble::Other;
    }
}

}  // namespace

SaveFile::Lock::Lock(const fs::path& directory) : descriptor_(open(directory.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (descriptor_ < 0) throw std::system_error(errno, std::generic_category());
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(descriptor_);
    throw FatalError(fmt::format("The save in {} is in use: close the other running game first.", directory.string()));
}

SaveFile::Lock::~Lock() { close(descriptor_); }

SaveFile::SaveFile(const fs::path& directory, SaveEntries& entries)
    : file_(directory / "save.db"), backup_(directory / "save.db.backup") {
    try {
        fs::create_directories(directory);
        lock_.emplace(directory);
        LoadOrRecover(entries);
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        throw FatalError(fmt::format("The save {} cannot be opened: {}", file_.string(), ReasonFor(error)));
    }
    RefreshBackup();
}

void SaveFile::LoadOrRecover(SaveEntries& entries) {
    if (!fs::exists(file_) && fs::exists(backup_)) RestoreMissingFile();
    if (TryLoad(entries)) return;
    ReplaceDamagedFile();
    if (TryLoad(entries)) return;
    fs::remove(backup_);  // It is damaged too, and about to be set aside under the other name.
    ReplaceDamagedFile();
    if (!TryLoad(entries)) throw std::runtime_error("a new file is damaged as well");
}

/// Without this, the missing file would look like a new game's, and its backup would soon be a new game's too.
void SaveFile::RestoreMissingFile() {
    // A log without its file belongs to no copy, and would be read into this one.
    if (const fs::path log = WithSuffix(file_, "-wal"); fs::exists(log)) {
        fs::rename(log, WithSuffix(UnusedDamagedName(file_), "-wal"));
    }
    ReplaceWithCopy(backup_, file_);
    recovery_ = Store::Recovery::CopyReplacedMissing;
    Log::Warning("The save {} is missing. The copy from the last good start takes its place.", file_.string());
}

bool SaveFile::TryLoad(SaveEntries& entries) {
    entries.clear();
    // Only a file that is not there yet, or one cut to nothing that has no earlier copy, is a new game's: a file of
    // any other program is set aside rather than given the game's table.
    const bool isNew = !fs::exists(file_) || (fs::is_empty(file_) && !fs::exists(backup_));
    try {
        if (isNew) CreateNewFile();
        database_.emplace(file_, false);
        database_->ReadAll(
            [&](std::string_view key, Store::StoredValue value) { entries.emplace(key, std::move(value)); });
        return true;
    } catch (const DatabaseError& error) {
        database_.reset();
        if (error.cause == DatabaseError::Cause::StaleLog) {
            SetAsideStaleLog();
            return TryLoad(entries);
        }
        if (error.cause != DatabaseError::Cause::Damaged) throw;
        Log::Warning("The save {} is damaged: {}", file_.string(), error.what());
        return false;
    }
}

/// A log older than its file holds old versions of just the pages that it wrote then. The file alone is the game as
/// last stored, whole.
void SaveFile::SetAsideStaleLog() {
    const fs::path aside = WithSuffix(UnusedDamagedName(file_), "-wal");
    fs::rename(WithSuffix(file_, "-wal"), aside);
    fs::remove(WithSuffix(file_, "-shm"));
    Log::Warning("The save's write-ahead log is older than the save itself. It is kept as {}, and not read.",
                 aside.filename().string());
}

/// The new file is made whole under another name and then put in place, so that a game killed while making it leaves
/// either no save or one with its table: never a file without the table, which would look like another program's.
void SaveFile::CreateNewFile() {
    const fs::path partial = WithSuffix(file_, ".new");
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(WithSuffix(partial, suffix));
    { const Database made(partial, true); }
    fs::rename(partial, file_);
}

/// The damaged file stays in place until its replacement is whole, so a crash in between loses nothing.
void SaveFile::ReplaceDamagedFile() {
    const fs::path aside = UnusedDamagedName(file_);
    fs::copy_file(file_, aside);
    if (const fs::path log = WithSuffix(file_, "-wal"); fs::exists(log)) fs::rename(log, WithSuffix(aside, "-wal"));

    const bool hasBackup = fs::exists(backup_);
    if (hasBackup) {
        ReplaceWithCopy(backup_, file_);
    } else {
        fs::remove(file_);
    }
    recovery_ = hasBackup ? Store::Recovery::CopyReplacedDamaged : Store::Recovery::DamagedNewGame;
    Log::Warning("It is kept as {}. {}", aside.filename().string(),
                 hasBackup ? "The copy from the last good start takes its place." : "A new game begins.");
}

/// Made only from a file that has just passed the whole check, so a damaged file never replaces a good copy.
void SaveFile::RefreshBackup() {
    const fs::path partial = WithSuffix(backup_, ".partial");
    try {
        fs::remove(partial);
        database_->CopyTo(partial);
        fs::rename(partial, backup_);
    } catch (const std::exception& error) {
        Log::Warning("The save could not be backed up: {}", ReasonFor(error));
        std::error_code ignored;
        fs::remove(partial, ignored);  // On a full disk, it would hold the space that the game needs to save.
    }
}

bool SaveFile::Commit(const std::set<std::string>& changedKeys, const SaveEntries& entries) {
    const Store::Trouble before = trouble_;
    try {
        if (!database_) Reconnect();
        try {
            Write(changedKeys, entries);
        } catch (const DatabaseError& error) {
            if (error.cause == DatabaseError::Cause::DiskFull) {
                // The log keeps the room that it grew into; once emptied, it gives back what the commits need.
                database_->EmptyLog();
            } else if (error.cause == DatabaseError::Cause::NotWritable) {
                // A file opened read-only stays so, even after it has been made writable again.
                Reconnect();
            } else {
                throw;
            }
            Write(changedKeys, entries);
        }
        trouble_ = Store::Trouble::None;
    } catch (const DatabaseError& error) {
        trouble_ = TroubleOf(error.cause);
        if (before == Store::Trouble::None) Log::Error("The game cannot be saved, and keeps trying: {}", error.what());
    }
    if (before != Store::Trouble::None && trouble_ == Store::Trouble::None) Log::Info("The game is saved again.");
    return trouble_ == Store::Trouble::None;
}

void SaveFile::Write(const std::set<std::string>& changedKeys, const SaveEntries& entries) {
    database_->Transact([&] {
        for (const std::string& key : changedKeys) {
            const auto entry = entries.find(key);
            entry == entries.end() ? database_->Erase(key) : database_->Put(key, entry->second);
        }
    });
}

/// The old connection goes first: while it is open, a new one would share its read-only view of the log's index.
void SaveFile::Reconnect() {
    database_.reset();
    // The log and its index take the file's permissions when they are made: made while it was read-only, they
    // would stay so after the file has been made writable again.
    std::error_code ignored;
    const fs::perms permissions = fs::status(file_, ignored).permissions();
    for (const char* suffix : {"-wal", "-shm"}) fs::permissions(WithSuffix(file_, suffix), permissions, ignored);
    database_.emplace(file_, false);
}
