#pragma once

#include "engine/render/material.h"

/// Materials for vertex-coloured meshes, each made once a run. Copy one before changing it.
namespace Materials {

std::shared_ptr<Material> Matte();
std::shared_ptr<Material> Glossy();
std::shared_ptr<Material> Metal();
/// See-through by the vertex alpha.
std::shared_ptr<Material> Glass();
/// Roads and pavements, which get wet.
std::shared_ptr<Material> Ground();
/// Lies in the plane of a wall or of the ground.
std::shared_ptr<Material> Inlay();
/// Paint that lies in the plane of the ground, or of an inlay.
std::shared_ptr<Material> Marking();
/// A pane in the plane of a wall or inlay, lit from within at night as strongly as the vertex alpha says.
std::shared_ptr<Material> Window();
/// Shines in its own colour at night, as strongly as the vertex alpha says: lamps and signs.
std::shared_ptr<Material> NightGlow();
std::shared_ptr<Material> Unlit();
std::shared_ptr<Material> Water();

}  // namespace Materials
