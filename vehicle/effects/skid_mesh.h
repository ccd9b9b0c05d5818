#pragma once

#include <span>

#include "engine/render/mesh.h"

/// One cross-section of a tyre's mark, in world space.
struct MarkSection {
    Vec3 pos;
    Vec3 normal;
    Vec4 tangent;  ///< The direction to the left edge, and 1.
    Vec3 posl;
    Vec3 posr;
    float intensity = 0;
    int lastIndex = 0;  ///< The mark before this one in its strip; -1 at the start of a strip.
};

/// A quad for each section whose predecessor is still in the ring, where mark k lives in slot k mod the ring's size.
/// Safe on any thread.
MeshData BuildSkidMesh(std::span<const MarkSection> ring, int numMarks);
