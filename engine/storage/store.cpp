#include "engine/storage/store.h"

#include <cmath>
#include <map>

#include "engine/core/per_run.h"

namespace {

PerRun<std::map<std::string, Store::StoredValue, std::less<>>> entries;

template <class T>
T Get(std::string_view key, T fallback) {
    const auto value = Store::Find(key);
    return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
}

}  // namespace

std::optional<Store::StoredValue> Store::Find(std::string_view key) {
    const auto entry = entries->find(key);
    if (entry == entries->end()) return std::nullopt;
    const float* number = std::get_if<float>(&entry->second);
    return number && !std::isfinite(*number) ? std::nullopt : std::optional(entry->second);
}

int Store::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float Store::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string Store::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}
bool Store::HasKey(std::string_view key) { return Find(key).has_value(); }
size_t Store::KeyCount() { return entries->size(); }
void Store::SetInt(std::string_view key, int value) { (*entries)[std::string(key)] = value; }
void Store::SetFloat(std::string_view key, float value) { (*entries)[std::string(key)] = value; }
void Store::SetString(std::string_view key, std::string_view value) {
    (*entries)[std::string(key)] = std::string(value);
}
void Store::DeleteKey(std::string_view key) { entries->erase(std::string(key)); }
