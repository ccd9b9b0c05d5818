/*
 * Finds or adds the text binding of a component's object; one that already exists is returned
 * untouched, so repeated calls do not add a second listener.
 */
#include "foundation/component_extensions.h"

#include "engine/ui/localization.h"
#include "engine/ui/text.h"

LocalizedText& Quillfen::Utilities::ComponentExtensions::GetOrAddLocalizedTextEvent(const Component& component) {
    SceneObject& object = component.Owner();
    if (const Ref<LocalizedText> existing = object.Get<LocalizedText>()) return *existing;
    auto& binding = object.Add<LocalizedText>();
    binding.onTextUpdated.Add(&object, [&object](const std::string& text) { object.Get<Text>()->text = text; });
    return binding;
}
