#pragma once

#include <filesystem>

#include "engine/core/type_builder.h"

/// Settings that are loaded by name from assets/ and last for the run.
class Asset : public Object {};

/// Reads the files in assets/. A file that is malformed, or does not fit its record, is a `FatalError` that names the
/// file and the place. In these files a reference is the name of a template, and a shared pointer that of a resource.
namespace Resources {

/// Where the assets are: ../share/forecourt from the program, unless a test has chosen another place for this run.
std::filesystem::path Directory();
void SetDirectory(std::filesystem::path directory);

/// Fills `record` from assets/<name>.json. False if there is no such file.
bool ReadInto(const Value& record, std::string_view name);

namespace detail {
[[noreturn]] void ThrowMissing(std::string_view name);
Object* LoadAsset(const TypeInfo& type, std::string_view name);
Value Cached(std::string_view name, const std::function<Value()>& make);
}  // namespace detail

/// A record from a file that must exist.
template <class T>
T Read(std::string_view name) {
    T record{};
    if (!ReadInto(Value::View(record), name)) detail::ThrowMissing(name);
    return record;
}

/// Loaded once. Empty if there is no such file, and tried again at the next call.
template <std::derived_from<Asset> T>
Ref<T> Load(std::string_view name) {
    return dynamic_cast<T*>(detail::LoadAsset(TypeOf<T>(), name));
}

/// A generated mesh, material, texture or clip: `make` returns a shared pointer, and is called once a run.
template <std::invocable Make>
auto Shared(std::string_view name, Make make) {
    return detail::Cached(name, [&] { return Value::Of(make()); }).template As<std::invoke_result_t<Make>>();
}

/// A resource that the `Registry` lists or that has been made already; otherwise null.
template <class T>
std::shared_ptr<T> Find(std::string_view name) {
    const Value found = detail::Cached(name, nullptr);
    return found ? found.As<std::shared_ptr<T>>() : nullptr;
}

}  // namespace Resources
