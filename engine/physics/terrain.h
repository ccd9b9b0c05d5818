#pragma once

#include "engine/physics/collider.h"

/// A grid of heights and a map of ground layers over the same rectangle, which reaches from the terrain object's
/// position along +x and +z. Each cell is two triangles that share the diagonal from (x + 1, z) to (x, z + 1).
struct TerrainData {
    float width = 0;   ///< Metres along x.
    float length = 0;  ///< Metres along z.

    int heightmapWidth = 0;      ///< Samples along x, both edges included; at least 2.
    int heightmapHeight = 0;     ///< Samples along z.
    std::vector<float> heights;  ///< Metres above the object, indexed [z][x].

    int alphamapWidth = 0;
    int alphamapHeight = 0;
    int alphamapLayers = 0;
    std::vector<float> alphamaps;  ///< Layer weights, indexed [z][x][layer].

    // Coordinates beyond the map are clamped to it.
    float Height(int x, int z) const;
    float LayerWeight(int x, int z, int layer) const;
    /// The height of the surface at a point given in metres from the corner.
    float SurfaceHeight(float x, float z) const;
    /// The alphamap's cell under a point given in metres from the corner.
    glm::ivec2 AlphamapCell(float x, float z) const;

    static void Describe(TypeBuilder<TerrainData>& type);
};

/// Announces a piece of ground with layers. Its object is neither turned nor scaled, and has a `TerrainCollider` too.
class Terrain final : public Component {
public:
    std::shared_ptr<const TerrainData> terrainData;

    /// In the order they were enabled.
    static const std::vector<Ref<Terrain>>& ActiveTerrains();

    static void Describe(TypeBuilder<Terrain>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

class TerrainCollider final : public Collider {
public:
    const std::shared_ptr<const TerrainData>& Data() const { return data_; }
    void SetData(std::shared_ptr<const TerrainData> data) { Change(data_, std::move(data)); }

    static void Describe(TypeBuilder<TerrainCollider>& type);

private:
    Physics::detail::Geometry MakeGeometry(Vec3 scale) const override;

    std::shared_ptr<const TerrainData> data_;
};
