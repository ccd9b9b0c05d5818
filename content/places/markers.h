#pragma once

#include "engine/core/color.h"
#include "engine/ui/localization.h"

/// The camera is this near, in metres, when the player stands on a marker; the dialog then replaces its labels.
inline constexpr float kMarkerNearDistance = 8;
/// The height of a marker's card over the ground, in metres.
inline constexpr float kMarkerLabelHeight = 2.5f;

/// A glowing ring on the ground at the parent's origin, which shows where to stand or stop.
SceneObject& AddGroundMarker(SceneObject& parent, Color color, float radius = 1.3f);
/// A card that floats over the parent's origin and says what happens there.
SceneObject& AddMarkerLabel(SceneObject& parent, const LocalizedString& text, std::string_view icon, Color color,
                            float height = kMarkerLabelHeight);

/// A child with a trigger box that stands on `pose`, which is in the parent's space.
SceneObject& AddTriggerBox(SceneObject& parent, std::string name, const Pose& pose, Vec3 size);
/// A child with a round trigger of that radius and height, and its ring, which thus shows exactly where the trigger
/// reaches: whatever touches the ring is inside.
SceneObject& AddTriggerRing(SceneObject& parent, std::string name, const Pose& pose, float radius, float height,
                            Color color);
/// The same for one person, with its card.
SceneObject& AddStandingSpot(SceneObject& parent, std::string name, const Pose& pose, const LocalizedString& text,
                             std::string_view icon, Color color);
