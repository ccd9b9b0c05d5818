/*
 * Gathers what is drawn through `Site`s, bakes it once and copies the result into scenes. A site
 * is a pose plus a pointer to its `Scenery`: pens write into mesh builders shared by tier and
 * cell, floors into one builder for each footing, and solids, lamps, signs and rotors into plain
 * lists. `Bake` turns the builders into meshes and empties them, and `AddTo` reads only the baked
 * results and the lists. `Shared` keeps that order, so whatever is drawn through a site after its
 * `draw` has returned never reaches a mesh. A rotor holds a small `Scenery` of its own, baked and
 * added along with its parent.
 */
#include "content/scenery/scenery.h"

#include "content/materials.h"
#include "content/scenery/spinner.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace {

struct TierRule {
    const char* name;
    float cellSize;
    float maxDistance;
    bool castsShadows;
};

// Indexed by the value of `Tier`, so the rows must stay in the order of that enum.
constexpr std::array<TierRule, 4> kTierRules{{
    {"Ground", 200, MeshRenderer::kAnyDistance, false},
    {"Far", 100, MeshRenderer::kAnyDistance, true},
    {"Mid", 100, 290, true},
    {"Near", 50, 110, true},
}};

// Indexed by the value of `Footing`. Each name also selects the physics material, so renaming one
// here changes which material is looked up.
constexpr std::array kFootingNames{"Asphalt", "Grass", "Dirt", "Sand"};

/// The map lies under the ground and the sea, where only a camera that draws nothing else can see it.
constexpr float kChartHeight = -12;
constexpr float kChartLevelStep = 0.5f;

/// In the order of `Finish`.
std::vector<std::shared_ptr<Material>> FinishMaterials() {
    return {Materials::Matte(),  Materials::Ground(),    Materials::Inlay(), Materials::Marking(),
            Materials::Window(), Materials::NightGlow(), Materials::Glass(), Materials::Water()};
}

std::shared_ptr<const CollisionMesh> ToCollisionMesh(const MeshData& data) {
    auto mesh = std::make_shared<CollisionMesh>();
    for (const Vertex& vertex : data.vertices) mesh->positions.push_back(vertex.position);
    // Only the first submesh is collided with. A shape given to `Pave` must therefore not switch
    // slots, or those triangles would be missing from the floor.
    mesh->indices = data.submeshes.at(0);
    return mesh;
}

}  // namespace

const Scenery& Scenery::Shared(std::string_view name, const std::function<void(const Site&)>& draw) {
    return *Resources::Shared(name, [&] {
        auto scenery = std::make_shared<Scenery>();
        draw(Site(*scenery, {}));
        scenery->Bake();
        return scenery;
    });
}

void Scenery::AddTo(SceneObject& parent) const {
    AddMeshes(parent.AddChild("Meshes"));
    AddColliders(parent.AddChild("Colliders"));
    AddLamps(parent.AddChild("Lamps"));
    AddLettering(parent.AddChild("Lettering"));

    SceneObject& map = parent.AddChild("Map");
    map.SetLayer(LayerNamed("Minimap"));
    MeshRenderer::AddTo(map, chart_, {Materials::Unlit()}).castShadows = false;
}

MeshBuilder& Scenery::BuilderAt(Tier tier, Vec3 position) {
    // Coarse cells are centred on the origin, as the city's blocks are; fine ones quarter them.
    const float size = kTierRules[static_cast<size_t>(tier)].cellSize;
    // The same shift for every size makes the borders of large and small cells fall on shared
    // lines. For x = 60, size 200 gives cell 0, size 100 gives 1 and size 50 gives 2. Rounding
    // down matters left of the origin: at size 100, x = -60 gives -0.1 and so cell -1, where
    // truncation would put it in cell 0.
    const glm::ivec2 cell(glm::floor((Plan(position) + 50.0f) / size));
    // Creates the builder on first use. A map does not move its elements, so the reference
    // outlives later insertions, but two pens in one cell share the builder and its current frame,
    // colour and slot.
    return builders_[{tier, cell.x, cell.y}];
}

void Scenery::Bake() {
    // Nothing reads the scenery's geometry again once it is drawn, so it need not stay in memory beside the card's.
    for (auto& [cell, builder] : builders_) {
        meshes_.emplace_back(std::get<Tier>(cell), builder.Build());
        meshes_.back().second->KeepOnCardOnly();
    }
    // Floors are not split into cells: each footing ends up as one collision mesh, and so as one
    // collider with one physics material.
    for (const auto& [footing, builder] : floorBuilders_) floors_[footing] = ToCollisionMesh(builder.Data());
    chart_ = chartBuilder_.Build();
    chart_->KeepOnCardOnly();
    // A rotor's parts have their own builders, which would otherwise never become meshes.
    for (const Rotor& rotor : rotors_) rotor.parts->Bake();
    builders_.clear();
    floorBuilders_.clear();
}

void Scenery::AddMeshes(SceneObject& parent) const {
    const auto materials = FinishMaterials();
    for (const auto& [tier, mesh] : meshes_) {
        const TierRule& rule = kTierRules[static_cast<size_t>(tier)];
        MeshRenderer& renderer = MeshRenderer::AddTo(parent.AddChild(rule.name), mesh, materials);
        renderer.maxDistance = rule.maxDistance;
        renderer.castShadows = rule.castsShadows;
    }
    for (const Rotor& rotor : rotors_) {
        // Two objects are needed because `Spinner` overwrites its object's local rotation on every
        // frame. The hub keeps the tilt of the axis, and the child does the turning.
        SceneObject& turning = parent.AddChild("Hub", rotor.hub.position, rotor.hub.rotation).AddChild("Rotor");
        turning.Add<Spinner>().degreesPerSecond = rotor.degreesPerSecond;
        // Only meshes are taken from the parts, along with any rotors nested in them. Lamps, signs
        // and solids built there would not appear.
        rotor.parts->AddMeshes(turning);
    }
}

void Scenery::AddColliders(SceneObject& parent) const {
    for (const auto& [footing, mesh] : floors_) {
        const char* name = kFootingNames[static_cast<size_t>(footing)];
        auto& floor = parent.AddChild(name).Add<MeshCollider>();
        floor.SetSharedMesh(mesh);
        floor.SetMaterial(PhysicsMaterial::Named(name));
    }
    for (const Solid& solid : solids_) {
        parent.AddChild("Solid", solid.center.position, solid.center.rotation).Add<BoxCollider>().SetSize(solid.size);
    }
}

void Scenery::AddLamps(SceneObject& parent) const {
    for (const Lamp& lamp : lamps_) {
        auto& light = parent.AddChild("Lamp", lamp.position).Add<Light>();
        light.type = LightType::Pool;
        light.color = lamp.color;
        light.range = lamp.radius;
        light.glowSize = lamp.glowSize;
        light.nightOnly = true;
    }
}

void Scenery::AddLettering(SceneObject& parent) const {
    constexpr float kLineUnits = 40;
    constexpr float kLegibleHeights = 130;
    for (const Lettering& line : lettering_) {
        // Text is laid out 40 units high whatever the sign's size, and the object is scaled to
        // fit. A sign of 4 by 0.8 m gets 0.02 m per unit, a rectangle of 200 by 40 units, and is
        // drawn up to 104 m away. The height must be above zero, as it ends up in a divisor.
        const float metresPerUnit = line.size.y / kLineUnits;
        SceneObject& object = parent.AddChild("Sign", line.pose.position, line.pose.rotation * AngleAxis(180, kUp));
        object.SetLocalScale(Vec3(metresPerUnit));
        object.Add<RectTransform>().Resize(line.size / metresPerUnit);
        auto& canvas = object.Add<Canvas>();
        canvas.space = CanvasSpace::World;
        canvas.maxDistance = line.size.y * kLegibleHeights;
        auto& text = object.Add<Text>();
        text.text = line.text;
        text.color = line.color;
        text.fontSize = kLineUnits * 0.8f;
        text.weight = FontWeight::ExtraBold;
    }
}

// The new site starts at the origin of the rotor's own `Scenery`, as `AddMeshes` applies the hub's
// pose later. The parts are held by pointer, so the site stays valid when `rotors_` grows and
// moves its elements.
Site Site::Turning(Vec3 hub, float degreesPerSecond) const {
    scenery_->rotors_.push_back({pose_ * Pose{hub}, degreesPerSecond, std::make_shared<Scenery>()});
    return {*scenery_->rotors_.back().parts, {}};
}

RandomStream Site::Dice() const {
    // Rounds to eighths of a metre, so that tiny float differences do not change the seed: 1.26
    // and 1.25 both give 10. Rotation plays no part, and each call starts the stream afresh, so a
    // second call on the same site repeats the same numbers.
    const glm::i64vec3 spot(glm::round(pose_.position * 8.0f));
    return RandomStream(static_cast<uint64_t>(spot.x * 73'856'093 + spot.y * 19'349'663 + spot.z * 83'492'791));
}

MeshBuilder& Site::Pen(Tier tier, Color color, Finish finish) const {
    // The site's origin picks the cell, not the vertices drawn. All the settings are made anew
    // because the builder may come from another site, and the slot is the finish's index in
    // `FinishMaterials`.
    return scenery_->BuilderAt(tier, pose_.position).MoveTo(pose_).Paint(color).Slot(static_cast<int>(finish)).Flat();
}

// Runs `shape` twice, once for what is seen and once for what is stood on. It must draw the same
// both times, so roll any dice before the call and not inside it.
void Site::Pave(Color color, Footing footing, const std::function<void(MeshBuilder&)>& shape) const {
    shape(Ground(color, footing == Footing::Asphalt ? Finish::Paved : Finish::Matte));
    shape(scenery_->floorBuilders_[footing].MoveTo(pose_));
}

void Site::Pave(Color color, Footing footing, Rect area, float y) const {
    Pave(color, footing, [&](MeshBuilder& mesh) { mesh.Floor(area, y); });
}

void Site::PaveOver(Color color, Footing footing, const Outline& outline) const {
    // Lifts both the picture and the floor above the ground below, so that from above the patch's
    // footing is met first.
    constexpr float kThickness = 0.03f;
    Ground(color, Finish::Inlay).Floor(outline, kThickness);
    scenery_->floorBuilders_[footing].MoveTo(pose_).Floor(outline, kThickness);
}

void Site::Solid(Vec3 base, Vec3 size) const {
    // `base` is the middle of the underside, while a collider's pose is its centre: a box 3 high
    // on the ground is centred at 1.5.
    scenery_->solids_.push_back({pose_ * Pose{base + kUp * size.y / 2.0f}, size});
}

void Site::Mass(Color color, Vec3 base, Vec3 size) const {
    Far(color).Block(base, size);
    Solid(base, size);
}

void Site::Lamp(Vec3 position, float radius, float glowSize, Color color) const {
    scenery_->lamps_.push_back({pose_.TransformPoint(position), color, radius, glowSize});
}

void Site::Letter(const std::string& text, Vec3 center, Vec2 size, Color color) const {
    // Holds the letters off a wall whose face passes through `center`, as they would otherwise
    // share its plane.
    constexpr float kStandOff = 0.04f;
    scenery_->lettering_.push_back({pose_ * Pose{center + kForward * kStandOff}, size, text, color});
}

void Site::Chart(Color color, ChartLevel level, const Outline& outline) const {
    // The site's own height is dropped, so the level alone decides what covers what: `Road`, at 3,
    // lies at -10.5 and `Feature`, at 7, at -8.5.
    const float height = kChartHeight + kChartLevelStep * static_cast<float>(level);
    scenery_->chartBuilder_.MoveTo({Lift(Plan(pose_.position)), pose_.rotation}).Paint(color).Floor(outline, height);
}

std::vector<float> Spread(float length, int count) {
    std::vector<float> middles;
    // A negative count yields an empty list; without the clamp it would turn into a huge unsigned
    // size here.
    middles.reserve(std::max(count, 0));
    // A length of 10 in 4 parts gives -3.75, -1.25, 1.25 and 3.75.
    for (int i = 0; i < count; ++i) middles.push_back(length * ((static_cast<float>(i) + 0.5f) / count - 0.5f));
    return middles;
}

std::vector<float> SpreadEvery(float length, float pitch) {
    // Rounds to the nearest whole number of parts, so the true pitch differs a little: 10 at a
    // pitch of 4 gives 2.5, hence 3 parts of 3.33. A length under half the pitch still gives one
    // part, centred on zero.
    return Spread(length, std::max(1, static_cast<int>(std::round(length / pitch))));
}
