#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/view.h"

/// One submesh to draw. It lasts only while the scene is left alone.
struct Surface {
    const MeshRenderer* renderer;
    const Material* material;
    size_t submesh;
    const Mat4* matrix;
    const Bounds* bounds;
    /// Lower is drawn earlier.
    float order = 0;
};

/// Finds what a view must draw, in the order that draws it right with the fewest pixels shaded.
class Visibility {
public:
    /// `shadowVolume` is null in a view without shadows.
    void Collect(const View& view, const Frustum* shadowVolume);

    std::vector<Surface> opaque;
    std::vector<Surface> blended;
    std::vector<Surface> casters;

private:
    void AddSeen(Surface surface, const View& view);
};
