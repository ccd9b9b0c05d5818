#pragma once

#include "engine/scene/component.h"

enum class MapSymbol { Lot, Bazaar, Showroom, Garage, Bank, Fuel, House, Yacht, OwnCar, ForSale };

/// A badge that shows `parent` on both maps, and stays upright.
SceneObject& AddMapMarker(SceneObject& parent, MapSymbol symbol);
/// An arrow that shows where `parent` is and which way it faces.
void AddPlayerArrow(SceneObject& parent);

/// What a camera that looks at the world draws: all but the map.
LayerMask WorldLayers();
