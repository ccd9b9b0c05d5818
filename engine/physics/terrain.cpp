/*
 * Answers height and layer lookups on a terrain's grids, keeps the list of enabled terrains and
 * gives the collider its heightfield. Both grids are flat arrays read through one helper, which
 * clamps the cell and so lets callers ask for neighbours past the edge.
 */
#include "engine/physics/terrain.h"

#include "engine/core/per_run.h"
#include "engine/physics/detail/geometry.h"

namespace {

PerRun<std::vector<Ref<Terrain>>> activeTerrains;

// Rows of x follow one another along z. With 5 columns and 3 rows, (7, 1) clamps to (4, 1) and
// gives 1 * 5 + 4 = 9. Both sizes must be at least 1.
size_t CellIndex(int x, int z, int columns, int rows) {
    return static_cast<size_t>(std::clamp(z, 0, rows - 1)) * columns + std::clamp(x, 0, columns - 1);
}

}  // namespace

float TerrainData::Height(int x, int z) const {
    return heights.empty() ? 0 : heights.at(CellIndex(x, z, heightmapWidth, heightmapHeight));
}

float TerrainData::LayerWeight(int x, int z, int layer) const {
    // Cells are clamped but layers are not: an unknown layer weighs nothing instead of borrowing
    // its neighbour's weight.
    if (alphamaps.empty() || layer < 0 || layer >= alphamapLayers) return 0;
    return alphamaps.at(CellIndex(x, z, alphamapWidth, alphamapHeight) * alphamapLayers + layer);
}

// At x equal to `width` this gives `alphamapWidth`, one past the last cell, which `LayerWeight`
// clamps back.
glm::ivec2 TerrainData::AlphamapCell(float x, float z) const {
    return {static_cast<int>(InverseLerp(0, width, x) * static_cast<float>(alphamapWidth)),
            static_cast<int>(InverseLerp(0, length, z) * static_cast<float>(alphamapHeight))};
}

float TerrainData::SurfaceHeight(float x, float z) const {
    // Samples lie on both edges, so 5 of them span 4 cells.
    const Vec2 grid = Vec2(Clamp01(x / width), Clamp01(z / length)) * Vec2(heightmapWidth - 1, heightmapHeight - 1);
    const glm::ivec2 cell(grid);
    const Vec2 within = grid - Vec2(cell);
    const float alongX = Height(cell.x + 1, cell.y);
    const float alongZ = Height(cell.x, cell.y + 1);
    // Picks the triangle on the near side of the diagonal. The weights add up to 1: at (0.25,
    // 0.25) they are 0.5, 0.25 and 0.25.
    if (within.x + within.y <= 1) {
        return Height(cell.x, cell.y) * (1 - within.x - within.y) + alongX * within.x + alongZ * within.y;
    }
    return Height(cell.x + 1, cell.y + 1) * (within.x + within.y - 1) + alongX * (1 - within.y) +
           alongZ * (1 - within.x);
}

void TerrainData::Describe(TypeBuilder<TerrainData>& type) {
    type.State("width", &TerrainData::width)
        .State("length", &TerrainData::length)
        .State("alphamapWidth", &TerrainData::alphamapWidth)
        .State("alphamapHeight", &TerrainData::alphamapHeight)
        .State("alphamapLayers", &TerrainData::alphamapLayers);
}

const std::vector<Ref<Terrain>>& Terrain::ActiveTerrains() { return *activeTerrains; }

void Terrain::OnEnable() { activeTerrains->push_back(this); }

void Terrain::OnDisable() { std::erase(*activeTerrains, Ref(*this)); }

void Terrain::Describe(TypeBuilder<Terrain>& type) {
    type.ExecutionOrder(kEngineExecutionOrder).Field("terrainData", &Terrain::terrainData);
}

// The scale is not used, and without data the geometry is a default one.
Physics::detail::Geometry TerrainCollider::MakeGeometry(Vec3) const {
    return data_ ? Physics::detail::Geometry::Heightfield(data_) : Physics::detail::Geometry();
}

void TerrainCollider::Describe(TypeBuilder<TerrainCollider>& type) {
    type.Base<Collider>().Field("terrainData", &TerrainCollider::Data, &TerrainCollider::SetData);
}
