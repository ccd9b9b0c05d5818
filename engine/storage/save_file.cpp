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

/// At every moment `to` is either the old file or the whole new one.
void ReplaceWithCopy(const fs::path& from, const fs::path& to) {
    const fs::path partial = WithSuffix(to, ".partial");
    fs::copy_file(from, partial, fs::copy_options::overwrite_existing);
    fs::rename(partial, to);
}

fs::path UnusedDamagedName(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = WithSuffix(file, fmt::format(".damaged-{}", number));
        if (!fs::exists(name)) return name;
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
        throw FatalError(fmt::format("The save {} cannot be opened: {}", file_.string(), error.what()));
    }
    RefreshBackup();
}

void SaveFile::LoadOrRecover(SaveEntries& entries) {
    if (TryLoad(entries)) return;
    ReplaceDamagedFile();
    if (TryLoad(entries)) return;
    fs::remove(backup_);  // It is damaged too, and about to be set aside under the other name.
    ReplaceDamagedFile();
    if (!TryLoad(entries)) throw std::runtime_error("a new file is damaged as well");
}

bool SaveFile::TryLoad(SaveEntries& entries) {
    entries.clear();
    // A file that has been cut to nothing looks like a new one, but a new one has no earlier copy.
    const bool isNew = !fs::exists(file_) || !fs::exists(backup_);
    try {
        database_.emplace(file_, isNew);
        database_->ReadAll(
            [&](std::string_view key, Store::StoredValue value) { entries.emplace(key, std::move(value)); });
        return true;
    } catch (const DatabaseError& error) {
        if (!error.damaged) throw;
        Log::Warning("The save {} is damaged: {}", file_.string(), error.what());
        database_.reset();
        return false;
    }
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
    Log::Warning("It is kept as {}. {}", aside.filename().string(),
                 hasBackup ? "The copy from the last good start takes its place." : "A new game begins.");
}

void SaveFile::RefreshBackup() {
    try {
        const fs::path partial = WithSuffix(backup_, ".partial");
        fs::remove(partial);
        database_->CopyTo(partial);
        fs::rename(partial, backup_);
    } catch (const std::exception& error) {
        Log::Warning("The save could not be backed up: {}", error.what());
    }
}

bool SaveFile::Commit(const std::set<std::string>& changedKeys, const SaveEntries& entries) {
    try {
        database_->Transact([&] {
            for (const std::string& key : changedKeys) {
                const auto entry = entries.find(key);
                entry == entries.end() ? database_->Erase(key) : database_->Put(key, entry->second);
            }
        });
        failing_ = false;
    } catch (const DatabaseError& error) {
        if (!std::exchange(failing_, true)) Log::Error("The game cannot be saved, and keeps trying: {}", error.what());
    }
    return !failing_;
}
