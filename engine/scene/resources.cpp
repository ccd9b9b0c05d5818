/*
 * Loads JSON records and assets by name, and keeps assets and generated resources in one library
 * for the run. Reading a file can lead to further work: for a reference in it, `Resolve` looks up
 * a template, or a shared resource through `Cached`, which may run that resource's maker.
 */
#include "engine/scene/resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/json_record.h"
#include "engine/core/per_run.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"

namespace {

struct Library {
    std::filesystem::path directory =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share" / "forecourt";
    std::map<std::string, std::unique_ptr<Object>, std::less<>> assets;
    std::map<std::string, Value, std::less<>> shared;
};

PerRun<Library> library;

std::filesystem::path FileOf(std::string_view name) { return library->directory / fmt::format("{}.json", name); }

/// A reference takes the template's object, or else the first of its components that fits.
bool ReferToTemplate(const Value& reference, SceneObject& root) {
    // Whether a target fits is found by trying. A `CastError` means no more than that the next
    // candidate is to be tried.
    const auto tryTarget = [&](Object& target) {
        try {
            reference.Assign(Value::ViewObject(&target));
            return true;
        } catch (const CastError&) {
            return false;
        }
    };
    return tryTarget(root) ||
           std::ranges::any_of(root.Components(), [&](const auto& part) { return tryTarget(*part); });
}

void Resolve(const Value& reference, const std::string& name) {
    if (reference.Is(TypeKind::Shared)) {
        // Passing no maker limits the lookup to resources that are listed or already made, since a
        // file can supply only a name.
        const Value resource = Resources::detail::Cached(name, nullptr);
        if (!resource) throw CastError("there is no resource named " + name);
        return reference.Assign(resource);
    }
    const Ref<SceneObject> root = Templates::Find(name);
    if (!root || !ReferToTemplate(reference, *root)) throw CastError("there is no fitting template named " + name);
}

}  // namespace

std::filesystem::path Resources::Directory() { return library->directory; }

void Resources::SetDirectory(std::filesystem::path directory) { library->directory = std::move(directory); }

bool Resources::ReadInto(const Value& record, std::string_view name) {
    const std::ifstream file(FileOf(name));
    if (!file) return false;
    std::ostringstream text;
    text << file.rdbuf();
    try {
        JsonRecord::ReadInto(record, text.view(), {.rejectUnknownKeys = true, .resolve = Resolve});
    } catch (const JsonError& error) {
        // The parser's message lacks the file, so its path is put in front.
        throw FatalError(fmt::format("{}: {}", FileOf(name).string(), error.what()));
    }
    return true;
}

void Resources::detail::ThrowMissing(std::string_view name) {
    throw FatalError(fmt::format("{}: cannot be opened", FileOf(name).string()));
}

Object* Resources::detail::LoadAsset(const TypeInfo& type, std::string_view name) {
    if (const auto loaded = library->assets.find(name); loaded != library->assets.end()) return loaded->second.get();
    std::unique_ptr<Object> asset = type.create();
    // The asset is stored only after it has been read, so a missing file leaves no half-filled
    // entry for later calls to find.
    if (!ReadInto(Value::View(*asset), name)) return nullptr;
    return library->assets.emplace(name, std::move(asset)).first->second.get();
}

Value Resources::detail::Cached(std::string_view name, const std::function<Value()>& make) {
    if (const auto made = library->shared.find(name); made != library->shared.end()) return made->second;
    const auto& listed = Registry::Current().resources;
    const auto entry = listed.find(name);
    // A maker listed in the registry takes precedence over the caller's.
    const std::function<Value()>& maker = entry == listed.end() ? make : entry->second;
    // The maker finishes before its entry exists, so other resources that it asks for are stored
    // first. It must not ask for its own name, which would not be found yet.
    return maker ? library->shared.emplace(name, maker()).first->second : Value();
}
