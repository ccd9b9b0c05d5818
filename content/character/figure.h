#pragma once

#include "engine/scene/scene_object.h"

class Mesh;

/// The player's body: a tree of rigid parts. Standing, its origin is between the feet and it faces +z.
namespace Figure {

// The paths of its joints. At rest every limb hangs straight down, and a positive turn about x swings it backwards.

inline constexpr const char* kHips = "Hips";
inline constexpr const char* kChest = "Hips/Chest";
inline constexpr const char* kHead = "Hips/Chest/Head";

/// `side` is -1 for the left and 1 for the right.
std::string Arm(float side);
std::string Forearm(float side);
std::string Thigh(float side);
std::string Shin(float side);
std::string Foot(float side);

/// Adds the joints and their meshes below `root`.
void BuildStanding(SceneObject& root);

/// What a driver holds on to, measured from the hip. Both are for the right side, and are mirrored for the left.
struct DrivingPosture {
    Vec3 hand;
    Vec3 ankle;
};

/// The same person as one mesh, with its origin at the hip.
std::shared_ptr<Mesh> SeatedMesh(const DrivingPosture& posture);

}  // namespace Figure
