#pragma once

#include "engine/scene/component.h"

/// The part of a scene that the player can reach. A scene without one has no limits but its ground.
class PlayableArea final : public Component {
public:
    Rect area;  ///< In (x, z).
    float lowestGround = 0;

    bool Contains(Vec3 point) const { return area.Contains({point.x, point.z}) && point.y >= lowestGround; }

    static void Describe(TypeBuilder<PlayableArea>& type);
};

/// Keeps the pose of a character or car across runs, under `prefix` + "_last_position" and "_last_rotation".
namespace SavedPose {

void Save(const std::string& prefix, const SceneObject& object);

/// The saved pose, or the object's present one if there is none, it cannot be read, or it lies outside the world,
/// under the ground or inside the scenery. A car whose body would stand in the scenery there is moved along its
/// heading to the nearest spot where it is clear, or, if there is none near, left where it is. The scene's colliders
/// must be enabled already, as they are in a game component's `OnCreate`.
Pose Load(const std::string& prefix, const SceneObject& object);

}  // namespace SavedPose
