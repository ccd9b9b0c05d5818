/*
 * Keeps the legend in step with the minimap's markers. On each change of the markers it destroys
 * the rows and builds them anew from copies of itemTemplate, with markerDict_ recording which
 * icons already have one.
 */
#include "minimap/legend.h"

#include "minimap/minimap.h"

namespace Quillfen::MinimapSystem {

void MinimapMarkTableItem::Initialize(const MinimapMarker& marker) {
    iconImage->sprite = marker.Icon;
    iconImage->color = marker.IconColor;
    nameString->SetReference(marker.Name);
}

void MinimapMarkTableItem::Describe(TypeBuilder<MinimapMarkTableItem>& type) {
    type.Field("iconImage", &MinimapMarkTableItem::iconImage).Field("nameString", &MinimapMarkTableItem::nameString);
}

void MinimapMarkTable::OnCreate() {
    if (!itemTemplate) return;
    // A template that stands in the scene would otherwise show as a row of its own.
    if (!itemTemplate->Owner().IsTemplate()) itemTemplate->Owner().SetActive(false);
    Minimap::OnMarkersChanged().Add(this, &MinimapMarkTable::UpdateTable);
    UpdateTable();
}

void MinimapMarkTable::OnDestroy() { Minimap::OnMarkersChanged().Remove(this); }

void MinimapMarkTable::UpdateTable() {
    // Markers can still change while this object is going; it then makes no new rows.
    if (Owner().IsBeingDestroyed()) return;
    ClearTable();
    for (const Ref<MinimapMarker> marker : Minimap::GetMarkers()) {
        if (!marker->Icon || markerDict_.contains(marker->Icon)) continue;
        MinimapMarkTableItem& row = CopyOf(itemTemplate, content);
        row.Initialize(*marker);
        // A copy of a template that OnCreate has switched off would stay hidden without this.
        row.Owner().SetActive(true);
        markerDict_[marker->Icon] = row;
    }
}

void MinimapMarkTable::ClearTable() {
    for (const auto& [icon, row] : markerDict_) {
        if (row) row->Owner().Destroy();
    }
    markerDict_.clear();
}

void MinimapMarkTable::Describe(TypeBuilder<MinimapMarkTable>& type) {
    type.Field("itemTemplate", &MinimapMarkTable::itemTemplate).Field("content", &MinimapMarkTable::content);
}

}  // namespace Quillfen::MinimapSystem
