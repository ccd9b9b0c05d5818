/*
 * Shapes the park's ground as a grid of heights and surface layers, then builds turf, tracks,
 * pond, bandstand and woods on it. Park answers questions about any point in metres from the
 * land's minimum corner, and MakeTerrain samples those answers into TerrainData. SharedTerrain
 * keeps the result under one resource name: BuildPark reads heights back from it to lay the turf
 * and stand things on the ground, while AddParkTerrain hands it to the scene's terrain and
 * collider. What is seen and what is collided with thus rest on the same samples, provided both
 * entry points get the same land.
 */
#include "content/city/city_parts.h"
#include "content/scenery/plants.h"
#include "content/scenery/props.h"
#include "engine/physics/terrain.h"
#include "engine/scene/resources.h"

using namespace Palette;

namespace City {
namespace {

constexpr float kHeightCell = 5;
constexpr float kLayerCell = 1.25f;
constexpr float kTrackWidth = 6;
constexpr Vec2 kPondRadii{34, 21};
constexpr float kPondLevel = -0.2f;
/// How far the sand reaches, in pond radii.
constexpr float kSandReach = 1.4f;

// The order is that of the weights stored for each alphamap cell, so whatever reads them by index
// depends on it. kLayerCount must stay last to remain the count.
enum GroundLayer { kGrassLayer, kDirtLayer, kSandLayer, kLayerCount };

/// The park's shape, in metres from its south-west corner.
class Park {
public:
    explicit Park(Vec2 size) : size_(size) {
        const auto track = [&](Outline shares, bool closed) {
            for (Vec2& point : shares) point *= size;
            Outline line = Outlines::Rounded(shares, 45, 10, closed);
            // Repeating the first point turns the ring into a plain line whose last segment closes
            // the loop, so later code can treat it like the open tracks.
            if (closed) line.push_back(line.front());
            tracks_.push_back(Subdivided(line));
        };
        // The loop must stay the first track, because Woods lines Tracks()[0] with lanterns and
        // benches.
        track({{0.1f, 0.16f}, {0.08f, 0.84f}, {0.42f, 0.88f}, {0.6f, 0.7f}, {0.9f, 0.9f}, {0.93f, 0.2f}, {0.5f, 0.13f}},
              true);
        // The spurs run from the edge of the land to the loop's centre line, so moving a corner of
        // the loop means moving them too. Here the loop passes x = 0.32 between (0.5, 0.13) and
        // (0.1, 0.16), at about 0.1435, and the spur ends at 0.145.
        track({{0.32f, 0}, {0.32f, 0.145f}}, false);
        track({{0, 0.5f}, {0.09f, 0.5f}}, false);
        track({{1, 0.55f}, {0.915f, 0.55f}}, false);
        track({{0.26f, 1}, {0.26f, 0.86f}}, false);
    }

    Vec2 Pond() const { return size_ * Vec2(0.32f, 0.5f); }
    Vec2 Knoll() const { return size_ * Vec2(0.73f, 0.47f); }
    const std::vector<Outline>& Tracks() const { return tracks_; }

    /// 1 on the pond's bank.
    float PondRadii(Vec2 point) const { return glm::length((point - Pond()) / kPondRadii); }

    // Measures to the track's points, not to its segments, which works because Subdivided leaves
    // them at most 2.5 m apart. With a reach of 6, a place midway between two points is still
    // caught up to about 5.87 m from the line.
    bool NearTrack(Vec2 point, float reach) const {
        const auto near = [&](Vec2 on) { return glm::distance(on, point) < reach; };
        return std::ranges::any_of(tracks_, [&](const Outline& track) { return std::ranges::any_of(track, near); });
    }

    TerrainData MakeTerrain() const {
        TerrainData data{.width = size_.x, .length = size_.y, .alphamapLayers = kLayerCount};
        data.heightmapWidth = static_cast<int>(size_.x / kHeightCell) + 1;
        data.heightmapHeight = static_cast<int>(size_.y / kHeightCell) + 1;
        // The samples are stretched to end exactly on the land's far edges: 202 m gives 41 samples
        // and cells of 5.05 m. Each side must be at least kHeightCell long, or this divides by
        // zero.
        const Vec2 cell = size_ / Vec2(data.heightmapWidth - 1, data.heightmapHeight - 1);
        for (int z = 0; z < data.heightmapHeight; ++z) {
            for (int x = 0; x < data.heightmapWidth; ++x) data.heights.push_back(Height(Vec2(x, z) * cell));
        }
        data.alphamapWidth = static_cast<int>(size_.x / kLayerCell);
        data.alphamapHeight = static_cast<int>(size_.y / kLayerCell);
        for (const GroundLayer layer : Layers({data.alphamapWidth, data.alphamapHeight})) {
            // Each cell holds exactly one full weight, so a sand cell is stored as 0, 0, 1.
            for (int i = 0; i < kLayerCount; ++i) data.alphamaps.push_back(i == layer ? 1 : 0);
        }
        return data;
    }

private:
    // Splits each segment into equal steps of at most kStep: 6 m gives ceil(2.4) = 3 steps of 2 m.
    // Two equal neighbours give no steps, so a repeated point adds nothing and never reaches the
    // division. The line must not be empty.
    static Outline Subdivided(const Outline& line) {
        constexpr float kStep = 2.5f;
        Outline points{line.front()};
        for (size_t i = 1; i < line.size(); ++i) {
            const float steps = std::ceil(glm::distance(line[i - 1], line[i]) / kStep);
            for (int step = 1; step <= steps; ++step) points.push_back(Lerp(line[i - 1], line[i], step / steps));
        }
        return points;
    }

    /// Level with the pavement at the edges. The pond is shallow enough to wade and drive through.
    float Height(Vec2 point) const {
        const Vec2 toEdge = glm::min(point, size_ - point);
        // Rises from 0 at the land's border to 1 at 30 m inside it, which fades out both the
        // rolling ground and the knoll before they meet the pavement.
        const float inland = glm::smoothstep(0.0f, 30.0f, std::min(toEdge.x, toEdge.y));
        const float rolling = 1.2f + 1.2f * std::sin(point.x * 0.05f) * std::cos(point.y * 0.06f);
        const float knoll = 8 * (1 - glm::smoothstep(8.0f, 56.0f, glm::distance(point, Knoll())));
        // Stays 0 up to 1.6 pond radii, so the sand, which ends at 1.4, lies on ground shaped by
        // the dip alone. At the pond's middle the height is -0.5, which leaves 0.3 m of water
        // under kPondLevel; at 1 radius it is about -0.21, close to the waterline.
        const float dry = glm::smoothstep(kSandReach + 0.2f, 2.8f, PondRadii(point));
        const float dip = 0.5f * (1 - glm::smoothstep(0.75f, 1.2f, PondRadii(point)));
        return (rolling + knoll) * inland * dry - dip;
    }

    std::vector<GroundLayer> Layers(glm::ivec2 cells) const {
        std::vector<GroundLayer> layers;
        const auto middle = [](int x, int z) { return (Vec2(x, z) + 0.5f) * kLayerCell; };
        for (int z = 0; z < cells.y; ++z) {
            for (int x = 0; x < cells.x; ++x)
                layers.push_back(PondRadii(middle(x, z)) < kSandReach ? kSandLayer : kGrassLayer);
        }
        // Tracks are painted after sand and grass, so dirt wins wherever they overlap.
        for (const Outline& track : tracks_) {
            for (const Vec2 point : track) {
                // Only the cells around the point are visited. The clamps matter because the spurs
                // begin on the land's edge: at 0 the lower bound would be cell -4.
                const glm::ivec2 low = glm::max(glm::ivec2((point - kTrackWidth) / kLayerCell), 0);
                const glm::ivec2 high = glm::min(glm::ivec2((point + kTrackWidth) / kLayerCell), cells - 1);
                for (int z = low.y; z <= high.y; ++z) {
                    for (int x = low.x; x <= high.x; ++x) {
                        if (glm::distance(middle(x, z), point) < kTrackWidth / 2) layers[z * cells.x + x] = kDirtLayer;
                    }
                }
            }
        }
        return layers;
    }

    Vec2 size_;
    std::vector<Outline> tracks_;
};

// The resource name says nothing of the land's size, so it stands for one park only.
std::shared_ptr<TerrainData> SharedTerrain(Rect land) {
    return Resources::Shared("City/ParkTerrain",
                             [&] { return std::make_shared<TerrainData>(Park(land.Size()).MakeTerrain()); });
}

Vec3 OnGround(const TerrainData& terrain, Vec2 point) { return Lift(point, terrain.SurfaceHeight(point.x, point.y)); }

void Turf(const Site& corner, const TerrainData& terrain) {
    RandomStream dice = corner.Dice();
    const Vec2 cell =
        Vec2(terrain.width, terrain.length) / Vec2(terrain.heightmapWidth - 1, terrain.heightmapHeight - 1);
    const auto at = [&](int x, int z) { return Lift(Vec2(x, z) * cell, terrain.Height(x, z)); };
    MeshBuilder& mesh = corner.Ground(kGrass);
    for (int z = 0; z + 1 < terrain.heightmapHeight; ++z) {
        for (int x = 0; x + 1 < terrain.heightmapWidth; ++x) {
            const Color grass = Lerp(kGrass, kMeadow, terrain.Height(x, z) / 7);
            // Both triangles take their colour from the cell's first corner but draw their own
            // shade, which sets neighbouring facets apart. Their corners are the height samples
            // themselves.
            mesh.Paint(grass.Scaled(dice.Range(0.98f, 1.02f))).Triangle(at(x, z), at(x, z + 1), at(x + 1, z));
            mesh.Paint(grass.Scaled(dice.Range(0.98f, 1.02f))).Triangle(at(x + 1, z), at(x, z + 1), at(x + 1, z + 1));
        }
    }
}

/// Lays a sheet on the ground, far enough above it that the turf's ridges stay under.
void Drape(MeshBuilder& mesh, const TerrainData& terrain, const std::vector<Outline>& lines) {
    constexpr float kLift = 0.05f;
    std::vector<Points> rows;
    for (const Outline& line : lines) {
        Points& row = rows.emplace_back();
        for (const Vec2 point : line) row.push_back(OnGround(terrain, point) + kUp * kLift);
    }
    mesh.Smooth().Sheet(rows);
}

void Track(const Site& corner, const TerrainData& terrain, const Outline& track) {
    // The loop already ends on its first point, so it too is offset as an open line. The indexing
    // below needs Offset to return one point for each point of the track.
    const Outline left = Outlines::Offset(track, -kTrackWidth / 2, false);
    const Outline right = Outlines::Offset(track, kTrackWidth / 2, false);
    Drape(corner.Ground(kDirt.Scaled(1.12f), Finish::Inlay), terrain, {right, track, left});
    for (size_t i = 0; i + 1 < track.size(); i += 3) {
        // Charts three segments as one quad, and the last quad may be shorter: nine points give 0
        // to 3, 3 to 6 and 6 to 8.
        const size_t next = std::min(i + 3, track.size() - 1);
        corner.Chart(Ink::kSand, ChartLevel::Plot, Outline{left[i], left[next], right[next], right[i]});
    }
}

void Pond(const Site& corner, const TerrainData& terrain, Vec2 center) {
    const auto ring = [&](float radii) {
        Outline points = Outlines::Arc({}, radii, 0, 360, 40);
        for (Vec2& point : points) point = center + point * kPondRadii;
        return points;
    };
    Drape(corner.Ground(kSand, Finish::Inlay), terrain,
          {ring(kSandReach), ring(1.25f), ring(1.1f), ring(0.95f), ring(0.8f)});
    // The water reaches past the bank to 1.15 radii, where the ground is already back near level
    // 0, so the sheet's edge is buried in the slope. The sand runs on beneath it to 0.8 radii.
    corner.Ground(kShallows, Finish::Water).Floor(ring(1.15f), kPondLevel);
    corner.Chart(Ink::kSand, ChartLevel::Plot, ring(kSandReach));
    corner.Chart(Ink::kWater, ChartLevel::Feature, ring(1));
    const Outline bank = ring(1.27f);
    // Indexes three apart alternate between even and odd, and so between red and blue. The ring
    // needs at least 36 points.
    for (const int i : {26, 29, 32, 35})
        Props::Parasol(corner.At(OnGround(terrain, bank[i])), i % 2 == 0 ? kRed : kBlue);
}

void Bandstand(const Site& site) {
    constexpr int kSides = 8;
    // The base is sunk 1.5 m so that no gap opens where the knoll falls away beneath it.
    site.Far(kStone).Cylinder({0, -1.5f, 0}, {0, 0.9f, 0}, 6, kSides);
    site.Far(kRed).Lathe({}, {{0, 5.2f}, {6.6f, 5}, {2.4f, 7.2f}, {0, 9.6f}}, kSides);
    for (const Vec2 post : Outlines::Circle({}, 5.3f, kSides))
        site.Far(kChalk).Block(Lift(post, 0.9f), {0.35f, 4.2f, 0.35f});
    // Two square boxes, one turned by 45 degrees, stand in for the octagon: their corners lie
    // about 6 m out, the platform's radius. They reach from -1.5 to 5, so the space between the
    // posts is solid too.
    for (const float yaw : {0.0f, 45.0f}) site.At({}, yaw).Solid({0, -1.5f, 0}, {8.5f, 6.5f, 8.5f});
    site.Lamp({0, 4.6f, 0}, 12, 2);
}

void Woods(const Site& corner, const TerrainData& terrain, const Park& park) {
    RandomStream dice = corner.Dice();
    const Vec2 size{terrain.width, terrain.length};
    for (const float x : SpreadEvery(size.x, 13)) {
        for (const float z : SpreadEvery(size.y, 13)) {
            // The offset is drawn before any test can skip the spot, so changing the pond, knoll
            // or glades leaves the offsets of the other spots as they were.
            const Vec2 spot = size / 2.0f + Vec2(x, z) + Plan(dice.InsideUnitSphere()) * 4.5f;
            const bool glade = std::sin(spot.x * 0.045f + 1) * std::sin(spot.y * 0.055f) > 0.3f;
            if (glade || park.PondRadii(spot) < 1.6f || glm::distance(spot, park.Knoll()) < 22) continue;
            if (!park.NearTrack(spot, kTrackWidth)) Plants::AnyTree(corner.At(OnGround(terrain, spot)), Tier::Far);
        }
    }
    const Outline verge = Outlines::Offset(park.Tracks()[0], kTrackWidth / 2 + 1.2f, false);
    // Sixteen points are at most 40 m of track. The last point is left out because it repeats the
    // first.
    for (size_t i = 4; i + 1 < verge.size(); i += 16) {
        const Site spot = corner.At({OnGround(terrain, verge[i]), LookRotation(Lift(park.Tracks()[0][i] - verge[i]))});
        Props::Lantern(spot);
        Props::Bench(spot.At(2, 0));
    }
}

}  // namespace

void BuildPark(const Site& world, Rect land) {
    const Site corner = world.At(Lift(land.min));
    const Park park(land.Size());
    const TerrainData& terrain = *SharedTerrain(land);
    world.Chart(Ink::kGreen, ChartLevel::Lawn, land);
    Turf(corner, terrain);
    for (const Outline& track : park.Tracks()) Track(corner, terrain, track);
    Pond(corner, terrain, park.Pond());
    Bandstand(corner.At(OnGround(terrain, park.Knoll())));
    Woods(corner, terrain, park);
}

void AddParkTerrain(SceneObject& parent, Rect land) {
    // The same origin as the corner site in BuildPark, which the heights are relative to.
    SceneObject& object = parent.AddChild("Park", Lift(land.min));
    object.Add<Terrain>().terrainData = SharedTerrain(land);
    auto& collider = object.Add<TerrainCollider>();
    collider.SetData(SharedTerrain(land));
    collider.SetMaterial(PhysicsMaterial::Named("Terrain"));
}

}  // namespace City
