/*
 * Builds the proving ground's scenery out of generated meshes. AddTestTrack lays the asphalt, the
 * marked straight and the boundary, then the trials: a slope, two ramps, a wall and four strips of
 * different ground. Pave makes ground that is seen and driven on from a single mesh, Obstruct adds
 * plain boxes to run into, and Draw alone is for what is only seen. The trials are modelled along
 * their own +z and turned round by AddTrial; AddMarkers then repeats their positions from the same
 * constants, so that cars start in the right place when a trial is moved.
 */
#include "content/proving_ground/test_track.h"

#include "content/materials.h"
#include "content/meshes/mesh_builder.h"
#include "content/palette.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace {

// Half the side of the square: the asphalt runs from -4000 to 4000 on both axes.
constexpr float kReach = 4000;
constexpr float kTile = 100;
constexpr float kSlab = 10;  ///< The pitch of the pattern on the asphalt.

constexpr std::array kSides{-1.0f, 1.0f};

/// The trials start here and run away from the origin.
constexpr float kTrialsZ = -340;

struct Incline {
    const char* name;
    float x;
    float length;
    // Rise per unit of length: the slope climbs 60 * 0.15 = 9, the low ramp 1.2 and the high ramp
    // 3.08.
    float grade;
    float plateau;  ///< The level stretch on top, after which it comes down again; 0 for a jump.
};

constexpr Incline kSlope{"Slope", -110, 60, 0.15f, 20};
constexpr std::array kRamps{Incline{"Low Ramp", -70, 12, 0.1f, 0}, Incline{"High Ramp", -45, 14, 0.22f, 0}};

constexpr float kInclineHalfWidth = 6;

constexpr float kWallZ = -700;
constexpr Vec3 kWallSize{40, 4, 0.3f};
// Measured from the wall, this puts the marker at z = 2500, well within the asphalt.
constexpr float kRunUpFor250Kmh = 3200;

struct Strip {
    const char* name;
    float x;
    Color color;
    const char* ground;
};

constexpr std::array kStrips{
    Strip{"Asphalt Strip", 45, Palette::kTarmac, "Asphalt"}, Strip{"Grass Strip", 70, Palette::kGrass, "Grass"},
    Strip{"Dirt Strip", 95, Palette::kDirt, "Dirt"}, Strip{"Sand Strip", 120, Palette::kSand, "Sand"}};
// Just enough to lift a strip clear of the asphalt, so that the wheels meet the strip's own ground
// and the two surfaces do not flicker.
constexpr float kStripHeight = 0.02f;

/// Four slabs in two shades with seams between them, so that speed and slides show wherever the car is.
Image AsphaltPattern() {
    // A fixed seed, so the pattern is the same on every run.
    RandomStream grain(1);
    return Image::Painted(256, 256, [&grain](Vec2 uv) {
        // Doubling and taking the fraction gives the place within one of the 2 by 2 slabs. A slab
        // is 128 texels wide, so the seam on its two lower edges is one texel.
        const Vec2 withinSlab = glm::fract(uv * 2.0f);
        if (std::min(withinSlab.x, withinSlab.y) < 1.0f / 128) return Palette::kAsphalt.Scaled(1.3f);
        // Slabs on one diagonal keep the plain shade and the others are 7% lighter: at uv (0.25,
        // 0.75) the comparisons differ, which gives 1.07. The grain then moves each texel by up to
        // 2% either way.
        return Palette::kAsphalt.Scaled(((uv.x < 0.5f) == (uv.y < 0.5f) ? 1 : 1.07f) + grain.Range(-0.02f, 0.02f));
    });
}

MeshRenderer& Draw(SceneObject& object, MeshBuilder& mesh, std::shared_ptr<Material> material) {
    return MeshRenderer::AddTo(object, mesh.Build(), {std::move(material)});
}

/// Ground that is both seen and driven on.
MeshRenderer& Pave(SceneObject& object, MeshBuilder& mesh, const char* ground, std::shared_ptr<Material> material) {
    // The collider gets the indices of the first submesh only, so a mesh with more would be drawn
    // in full but solid in part. The vertices are copied whole and in order, which keeps the
    // indices valid.
    auto solid = std::make_shared<CollisionMesh>(CollisionMesh{.indices = mesh.Data().submeshes.front()});
    for (const Vertex& vertex : mesh.Data().vertices) solid->positions.push_back(vertex.position);
    auto& collider = object.Add<MeshCollider>();
    collider.SetSharedMesh(solid);
    collider.SetMaterial(PhysicsMaterial::Named(ground));
    return Draw(object, mesh, std::move(material));
}

void Obstruct(SceneObject& object, Vec3 size) {
    auto& collider = object.Add<BoxCollider>();
    // Raised by half its height, so that the box stands on the object's origin as a Block does.
    collider.SetCenter(kUp * size.y / 2.0f);
    collider.SetSize(size);
}

void AddAsphalt(SceneObject& parent) {
    // In tiles: on one quad of this size, contacts and texture coordinates would both be coarse.
    constexpr int kTiles = 2 * kReach / kTile;
    MeshBuilder mesh;
    for (int i = 0; i < kTiles * kTiles; ++i) {
        // The index runs along x first, in rows of 80: tile 0 has its corner at (-4000, -4000) and
        // tile 81 at (-3900, -3900). The integer division is meant. The pattern is two slabs wide,
        // so a tile repeats it 100 / 20 = 5 times; keep that a whole number, or it breaks at the
        // edges of the tiles.
        const Vec3 corner = Vec3(i % kTiles, 0, i / kTiles) * kTile - Vec3(kReach, 0, kReach);
        mesh.Quad(corner, corner + kForward * kTile, corner + (kForward + kRight) * kTile, corner + kRight * kTile,
                  {{0, 0}, Vec2(kTile / (2 * kSlab))});
    }
    // A copy, so that the pattern is not put on the material that the inclines are drawn with.
    auto material = std::make_shared<Material>(*Materials::Ground());
    material->texture = std::make_shared<Texture>(AsphaltPattern());
    Pave(parent.AddChild("Asphalt"), mesh, "Asphalt", material).castShadows = false;
}

/// Three lanes along the z axis, with a pair of posts every 100 m. None of it is solid.
void AddStraight(SceneObject& parent) {
    MeshBuilder lines;
    MeshBuilder posts;
    for (const float side : kSides) {
        // The yellow lines at x = -6 and 6 and the dashes at -2 and 2 make lanes 4 wide.
        lines.Paint(Palette::kRoadYellow).Floor(Rect{{side * 6 - 0.12f, 0}, {side * 6 + 0.12f, kTile}}, 0);
        for (int dash = 0; dash < 10; ++dash) {
            // The offset holds for as long as `placed` lives, which is one pass of the loop.
            // Dashes are centred at 5, 15 and so on to 95, so they go on evenly from one stretch
            // to the next.
            const auto placed = lines.At(Vec3(side * 2, 0, dash * 10 + 5));
            lines.Paint(Palette::kRoadWhite).Floor(Rect{{-0.08f, -2}, {0.08f, 2}}, 0);
        }
        posts.Paint(Palette::kChalk).Cylinder({side * 9, 0, 0}, {side * 9, 2.2f, 0}, 0.09f);
        posts.Paint(Palette::kOrange).Cylinder({side * 9, 2.2f, 0}, {side * 9, 3, 0}, 0.16f);
    }
    // Each mesh is built once, and all the stretches share it.
    const std::shared_ptr<Mesh> lineMesh = lines.Build();
    const std::shared_ptr<Mesh> postMesh = posts.Build();
    // Stretches start at z = -700, where the wall is, and the last at 3900 ends with the asphalt.
    for (auto z = static_cast<int>(kWallZ); z < kReach; z += kTile) {
        SceneObject& stretch = parent.AddChild("Stretch", Vec3(0, 0, z));
        MeshRenderer::AddTo(stretch, lineMesh, {Materials::Marking()}).maxDistance = 1000;
        MeshRenderer::AddTo(stretch.AddChild("Posts"), postMesh, {Materials::Matte()}).maxDistance = 600;
    }
}

void AddBoundary(SceneObject& parent) {
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Quat facing = AngleAxis(yaw, kUp);
        // The block is 4 thick, so a centre 2 beyond the reach puts its inner face right at the
        // asphalt's edge. The extra 8 in length closes the corners.
        SceneObject& side = parent.AddChild("Boundary", facing * kForward * (kReach + 2), facing);
        MeshBuilder mesh;
        Draw(side, mesh.Paint(Palette::kConcrete).Block({}, {2 * kReach + 8, 3, 4}), Materials::Matte());
        // Far taller than the 3 that is drawn, so that a car in the air is stopped too.
        Obstruct(side, {2 * kReach + 8, 40, 4});
    }
}

SceneObject& AddTrial(SceneObject& parent, const char* name, float x) {
    // The suffix leaves the plain name to the trial's marker. After the half turn, local +z runs
    // away from the origin, towards -z.
    return parent.AddChild(std::string(name) + " Surface", {x, 0, kTrialsZ}, AngleAxis(180, kUp));
}

void AddIncline(SceneObject& parent, const Incline& incline) {
    const float top = incline.length * incline.grade;
    const float crest = incline.length + incline.plateau;
    // Points are (distance, height). Without a plateau the crest is right at the end of the climb,
    // which leaves a sheer drop: (0, 0), (12, 1.2), (12, 0) for the low ramp. The slope takes the
    // other form: (0, 0), (60, 9), (80, 9), (140, 0).
    Outline profile{{0, 0}, {incline.length, top}, {crest, 0}};
    if (incline.plateau > 0) profile = {{0, 0}, {incline.length, top}, {crest, top}, {crest + incline.length, 0}};

    SceneObject& object = AddTrial(parent, incline.name, incline.x);
    MeshBuilder mesh;
    mesh.Paint(Palette::kConcrete).ExtrudeX(profile, -kInclineHalfWidth, kInclineHalfWidth);
    Pave(object, mesh, "Asphalt", Materials::Ground());

    MeshBuilder edges;
    for (const float side : kSides) {
        const float x = side * (kInclineHalfWidth - 0.4f);
        // Marks the climb only, not the plateau or the way down.
        edges.Paint(Palette::kOrange).Ribbon({{x, 0, 0}, {x, top, incline.length}}, 0.8f);
    }
    Draw(object.AddChild("Edges"), edges, Materials::Marking());
}

void AddWall(SceneObject& parent) {
    constexpr int kPanels = 20;
    constexpr Vec3 kPanel{kWallSize.x / kPanels, kWallSize.y, kWallSize.z};
    MeshBuilder mesh;
    for (int i = 0; i < kPanels; ++i) {
        // Centres of panels 2 wide, from -19 to 19.
        const float x = (static_cast<float>(i) + 0.5f) * kPanel.x - kWallSize.x / 2;
        mesh.Paint(i % 2 ? Palette::kRed : Palette::kChalk).Block({x, 0, 0}, kPanel);
    }
    SceneObject& wall = parent.AddChild("Wall", {0, 0, kWallZ});
    Draw(wall, mesh, Materials::Matte());
    // One box for the whole wall, whatever the number of panels.
    Obstruct(wall, kWallSize);
}

void AddStrip(SceneObject& parent, const Strip& strip) {
    MeshBuilder mesh;
    // Each strip is 20 wide and the next is 25 further along x, so 5 of asphalt is left between
    // them.
    mesh.Paint(strip.color).Floor(Rect{{-10, 0}, {10, 250}}, kStripHeight);
    Pave(AddTrial(parent, strip.name, strip.x), mesh, strip.ground, Materials::Marking());
}

void AddMarkers(SceneObject& parent) {
    const Quat away = AngleAxis(180, kUp);
    const float halfway = kSlope.length / 2;
    // Halfway up the climb: 30 along it, at a height of 4.5 and z = -370. The direction has the
    // same grade, so the car's nose points up the slope.
    parent.AddChild(kSlope.name, {kSlope.x, halfway * kSlope.grade, kTrialsZ - halfway},
                    LookRotation({0, kSlope.grade, -1}));
    for (const Incline& ramp : kRamps) parent.AddChild(ramp.name, {ramp.x, 0, kTrialsZ + 100}, away);
    parent.AddChild("Wall Run-up", {0, 0, kWallZ + kRunUpFor250Kmh}, away);
    // Starts 5 inside the strip and at its height, so that the car stands on it and not on the
    // asphalt before it.
    for (const Strip& strip : kStrips) parent.AddChild(strip.name, {strip.x, kStripHeight, kTrialsZ - 5}, away);
}

}  // namespace

void AddTestTrack(SceneObject& parent) {
    AddAsphalt(parent);
    AddStraight(parent);
    AddBoundary(parent);
    AddIncline(parent, kSlope);
    for (const Incline& ramp : kRamps) AddIncline(parent, ramp);
    AddWall(parent);
    for (const Strip& strip : kStrips) AddStrip(parent, strip);
    AddMarkers(parent);
}
