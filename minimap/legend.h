#pragma once

#include <map>

#include "engine/ui/ui_image.h"
#include "minimap/minimap_marker.h"

namespace Quillfen::MinimapSystem {

class MinimapMarkTableItem final : public Component {
public:
    Ref<UiImage> iconImage;
    Ref<LocalizedText> nameString;

    void Initialize(const MinimapMarker& marker);

    static void Describe(TypeBuilder<MinimapMarkTableItem>& type);
};

/// The legend: a row for each icon, in the colour and with the name of the first marker that has it.
class MinimapMarkTable final : public Component {
public:
    Ref<MinimapMarkTableItem> itemTemplate;
    Ref<SceneObject> content;

    static void Describe(TypeBuilder<MinimapMarkTable>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void UpdateTable();
    void ClearTable();

    std::map<std::shared_ptr<Sprite>, Ref<MinimapMarkTableItem>> markerDict_;
};

}  // namespace Quillfen::MinimapSystem
