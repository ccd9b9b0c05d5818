#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_event.h"

/// A text for the player: a key of assets/strings.json, and values for the "{name}" places in its entry.
///
///     LocalizedString("shop.buy").With("money", "1,200$").Resolve()
struct LocalizedString {
    struct Variable {
        std::string name;
        std::string value;

        static void Describe(TypeBuilder<Variable>& type);
    };

    LocalizedString() = default;
    LocalizedString(std::string tableKey) : key(std::move(tableKey)) {}
    LocalizedString(const char* tableKey) : key(tableKey) {}

    std::string key;
    std::vector<Variable> variables;

    bool HasVariable(std::string_view name) const;
    /// Adds the variable if it is new.
    void SetVariable(std::string_view name, std::string value);
    [[nodiscard]] LocalizedString With(std::string_view name, std::string value) const;

    /// Empty without a key. A key that the table lacks is logged as an error, once, and stands in for its text.
    std::string Resolve() const;

    static void Describe(TypeBuilder<LocalizedString>& type);
};

/// Delivers a localized string's text whenever the string or a variable changes, and once more at its start.
class LocalizedText final : public Component {
public:
    SceneEvent<std::string> onTextUpdated;

    const LocalizedString& Reference() const { return reference_; }
    void SetReference(LocalizedString reference);
    void SetVariable(std::string_view name, std::string value);

    static void Describe(TypeBuilder<LocalizedText>& type);

private:
    void OnStart() override { Deliver(); }
    void Deliver();

    LocalizedString reference_;
};
