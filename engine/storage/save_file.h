#pragma once

#include <set>
#include <unordered_map>

#include "engine/storage/database.h"

struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

using SaveEntries = std::unordered_map<std::string, Store::StoredValue, TextHash, std::equal_to<>>;

/// The save directory: save.db, its copy from the last good start, and the lock that keeps a second game out.
class SaveFile {
public:
    /// Fills `entries`. A damaged or missing file is set aside and the copy takes its place. Throws `FatalError` if
    /// the directory is in use or cannot be used at all.
    SaveFile(const std::filesystem::path& directory, SaveEntries& entries);

    /// Stores these keys as one transaction. A failure is logged unless the attempt before it failed too.
    bool Commit(const std::set<std::string>& changedKeys, const SaveEntries& entries);

    Store::Trouble CurrentTrouble() const { return trouble_; }
    Store::Recovery StartRecovery() const { return recovery_; }

private:
    class Lock {
    public:
        explicit Lock(const std::filesystem::path& directory);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        int descriptor_;
    };

    void LoadOrRecover(SaveEntries& entries);
    void RestoreMissingFile();
    bool TryLoad(SaveEntries& entries);
    void SetAsideStaleLog();
    void CreateNewFile();
    void ReplaceDamagedFile();
    void RefreshBackup();
    void Write(const std::set<std::string>& changedKeys, const SaveEntries& entries);
    void Reconnect();

    std::filesystem::path file_;
    std::filesystem::path backup_;
    std::optional<Lock> lock_;
    std::optional<Database> database_;
    Store::Trouble trouble_ = Store::Trouble::None;
    Store::Recovery recovery_ = Store::Recovery::None;
};
