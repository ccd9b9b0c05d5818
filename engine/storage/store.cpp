/*
 * Serves reads and writes from a map in memory and notes the key of each change. Once `Open` has
 * loaded the file, the commit phase of a frame hands the noted keys to `SaveFile`, which looks up
 * their current values in the same map.
 */
#include "engine/storage/store.h"

#include <cmath>

#include "engine/core/per_run.h"
#include "engine/scene/frame_phase.h"
#include "engine/storage/save_file.h"

namespace {

struct StoreState {
    SaveEntries entries;
    std::set<std::string> changedKeys;
    std::optional<SaveFile> file;
};

PerRun<StoreState> store;

const Store::StoredValue* Lookup(std::string_view key) {
    const auto entry = store->entries.find(key);
    if (entry == store->entries.end()) return nullptr;
    const float* number = std::get_if<float>(&entry->second);
    return number && !std::isfinite(*number) ? nullptr : &entry->second;
}

template <class T>
T Get(std::string_view key, T fallback) {
    // `Lookup` may return null, for which `std::get_if` gives null too, so a missing key and a
    // wrong type both end in the fallback.
    const T* value = std::get_if<T>(Lookup(key));
    return value ? *value : fallback;
}

void Set(std::string_view key, Store::StoredValue value) {
    // Setting an equal value again causes no commit. Variants compare their type first, so the int
    // 1 over the float 1.0 counts as a change.
    if (const Store::StoredValue* present = Lookup(key); present && *present == value) return;
    store->entries.insert_or_assign(std::string(key), std::move(value));
    store->changedKeys.emplace(key);
}

void Commit() {
    // After a failure the keys stay noted, so the next commit tries them again along with newer
    // changes.
    if (!store->changedKeys.empty() && store->file->Commit(store->changedKeys, store->entries))
        store->changedKeys.clear();
}

}  // namespace

Store::Trouble Store::CurrentTrouble() { return store->file ? store->file->CurrentTrouble() : Trouble::None; }
Store::Recovery Store::StartRecovery() { return store->file ? store->file->StartRecovery() : Recovery::None; }

void Store::Open(const std::filesystem::path& directory) {
    store->file.emplace(directory, store->entries);
    // Added only after the file is open, because `Commit` uses `file` without checking it.
    OnFramePhase(FramePhase::Commit).Add(Commit);
}

int Store::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float Store::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string Store::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}
bool Store::HasKey(std::string_view key) { return Lookup(key) != nullptr; }
size_t Store::KeyCount() { return store->entries.size(); }

void Store::ForEach(const std::function<void(const std::string&, const StoredValue&)>& visit) {
    for (const auto& [key, value] : store->entries) visit(key, value);
}

std::optional<Store::StoredValue> Store::Find(std::string_view key) {
    const StoredValue* value = Lookup(key);
    return value ? std::optional(*value) : std::nullopt;
}

void Store::SetInt(std::string_view key, int value) { Set(key, value); }
void Store::SetFloat(std::string_view key, float value) { Set(key, value); }
void Store::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Store::DeleteKey(std::string_view key) {
    // The key is now noted but absent from `entries`, which `SaveFile::Write` takes as an order to
    // erase its row.
    if (store->entries.erase(std::string(key)) > 0) store->changedKeys.emplace(key);
}
