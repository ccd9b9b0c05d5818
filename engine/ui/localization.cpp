/*
 * Turns keys into texts from a table read from JSON, and fills in their named places. Resolving
 * works on a copy of the table's entry, so the values do not reach the table. The component
 * resolves its reference again after each change made through its setters and raises an event with
 * the result.
 */
#include "engine/ui/localization.h"

#include <fstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/resources.h"

namespace {

class StringTable {
public:
    StringTable() {
        const std::filesystem::path file = Resources::Directory() / "strings.json";
        std::ifstream text(file);
        if (!text) Resources::detail::ThrowMissing("strings");
        try {
            // The file must be one flat object of strings; other content throws here and is
            // reported with the file's path.
            nlohmann::json::parse(text).get_to(entries_);
        } catch (const nlohmann::json::exception& error) {
            throw FatalError(fmt::format("{}: {}", file.string(), error.what()));
        }
    }

    const std::string& Entry(const std::string& key) {
        // A missing key is stored as its own text, so the next lookup finds it and the error is
        // not logged again.
        const auto [entry, isMissing] = entries_.try_emplace(key, key);
        if (isMissing) Log::Error("strings.json has no entry \"{}\"", key);
        return entry->second;
    }

private:
    std::unordered_map<std::string, std::string> entries_;
};

PerRun<StringTable> table;

auto FindVariable(auto& variables, std::string_view name) {
    return std::ranges::find(variables, name, &LocalizedString::Variable::name);
}

}  // namespace

bool LocalizedString::HasVariable(std::string_view name) const {
    return FindVariable(variables, name) != variables.end();
}

void LocalizedString::SetVariable(std::string_view name, std::string value) {
    // A new variable is added with an empty value first, so the search below is sure to find one.
    if (!HasVariable(name)) variables.push_back({.name = std::string(name)});
    FindVariable(variables, name)->value = std::move(value);
}

LocalizedString LocalizedString::With(std::string_view name, std::string value) const {
    LocalizedString copy = *this;
    copy.SetVariable(name, std::move(value));
    return copy;
}

std::string LocalizedString::Resolve() const {
    if (key.empty()) return {};
    std::string text = table->Entry(key);
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        const auto variable = FindVariable(variables, std::string_view(text).substr(open + 1, close - open - 1));
        if (variable == variables.end()) {
            // An unknown name stays in the text, braces included, and the search goes on after it.
            open = close;
        } else {
            text.replace(open, close - open + 1, variable->value);
            // Skipping the value keeps braces inside it from being expanded in turn. In "Buy for
            // {money}" the place opens at 8, and with "1,200$" the search resumes at 14.
            open += variable->value.size();
        }
    }
    return text;
}

void LocalizedString::Variable::Describe(TypeBuilder<Variable>& type) {
    type.Field("name", &Variable::name).Field("value", &Variable::value);
}

void LocalizedString::Describe(TypeBuilder<LocalizedString>& type) {
    type.Field("key", &LocalizedString::key)
        .Field("variables", &LocalizedString::variables)
        .Property("text", &LocalizedString::Resolve);
}

void LocalizedText::SetReference(LocalizedString reference) {
    reference_ = std::move(reference);
    Deliver();
}

void LocalizedText::SetVariable(std::string_view name, std::string value) {
    reference_.SetVariable(name, std::move(value));
    Deliver();
}

void LocalizedText::Deliver() {
    // Without a key no event is raised, so listeners keep the last text they were given.
    if (!reference_.key.empty()) onTextUpdated.Raise(reference_.Resolve());
}

void LocalizedText::Describe(TypeBuilder<LocalizedText>& type) {
    type.ExecutionOrder(kEngineExecutionOrder)
        .Field("reference", &LocalizedText::reference_)
        .Field("onTextUpdated", &LocalizedText::onTextUpdated)
        .Property("text", [](const LocalizedText& self) { return self.reference_.Resolve(); });
}
