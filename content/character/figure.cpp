/*
 * Draws one person from lofted ovals, either as a tree of jointed objects or as a single seated
 * mesh. The Draw functions each draw one body part about its own joint at the origin, with limbs
 * hanging down -y, so the same drawings serve both. BuildStanding hands them to AddPart, which
 * makes an object for each part and returns it for the next to hang on. SeatedMesh poses them on
 * one builder instead, and finds the elbows and knees from where the hands and ankles are. Joints,
 * lengths and drawings have to agree, as both results rest on them.
 */
#include "content/character/figure.h"

#include "content/materials.h"
#include "content/meshes/mesh_builder.h"
#include "content/palette.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"

namespace {

constexpr Color kSkin = Color::Hex(0xE8B48C);
constexpr Color kLips = Color::Hex(0xB5705C);
constexpr Color kHair = Color::Hex(0x4A3022);
constexpr Color kJacket = Palette::kOrange;
constexpr Color kJacketTrim = Palette::kNavy;
constexpr Color kShirt = Palette::kChalk;
constexpr Color kJeans = Color::Hex(0x3A5A8C);
constexpr Color kShoe = Palette::kChalk;
constexpr Color kSole = Palette::kIron;

// Each joint, on the right side, in the space of the one that carries it.
constexpr Vec3 kHipsJoint{0, 0.95f, 0};
constexpr Vec3 kChestJoint{0, 0.05f, 0};
constexpr Vec3 kHeadJoint{0, 0.51f, 0};
constexpr Vec3 kShoulderJoint{0.215f, 0.42f, 0};
constexpr Vec3 kThighJoint{0.092f, -0.03f, 0};
constexpr float kArmLength = 0.28f;
constexpr float kForearmLength = 0.3f;  // To the palm.
constexpr float kThighLength = 0.42f;
constexpr float kShinLength = 0.41f;

// With ten sides no point of a ring lies straight ahead. The nearest are at 72° and 108°, so the
// front is a flat at 0.95 of the half depth, and the strip down the chest is placed for that:
// 0.136 × 0.95 is 0.129, just behind its 0.13.
constexpr int kSides = 10;

/// An oval cross-section of a body part.
struct Section {
    float y;
    float halfWidth;
    float halfDepth;
    float z = 0;
};

// Joins the ovals in the order given, point by point, so they all need the same number of points.
// The callers list them from the lowest up, and a new part should too.
void DrawSections(MeshBuilder& mesh, Color color, std::initializer_list<Section> sections) {
    std::vector<Points> rings;
    for (const Section& section : sections) {
        Points& ring = rings.emplace_back();
        // Stops at 324°, so the first point isn't repeated at the end of the ring.
        for (int i = 0; i < kSides; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / kSides;
            ring.emplace_back(section.halfWidth * std::cos(angle), section.y,
                              section.z + section.halfDepth * std::sin(angle));
        }
    }
    mesh.Paint(color).Smooth(60).Loft(rings);
}

void DrawHips(MeshBuilder& mesh) {
    DrawSections(mesh, kJeans, {{-0.13f, 0.09f, 0.06f}, {-0.05f, 0.178f, 0.115f, -0.008f}, {0.09f, 0.155f, 0.1f}});
}

void DrawChest(MeshBuilder& mesh) {
    DrawSections(mesh, kJacketTrim, {{-0.02f, 0.172f, 0.118f}, {0.035f, 0.174f, 0.12f}});
    // Each call paints one colour, so the bands are separate lofts. The shirt starts and ends with
    // the very sections of the jacket beside it, at 0.29 and 0.335, and has to follow them if they
    // change.
    DrawSections(mesh, kJacket, {{0.035f, 0.18f, 0.126f}, {0.14f, 0.18f, 0.128f}, {0.29f, 0.198f, 0.136f}});
    DrawSections(mesh, kShirt, {{0.29f, 0.198f, 0.136f}, {0.335f, 0.203f, 0.134f}});
    DrawSections(mesh, kJacket, {{0.335f, 0.203f, 0.134f}, {0.43f, 0.205f, 0.112f}, {0.49f, 0.1f, 0.075f}});
    DrawSections(mesh, kJacketTrim, {{0.475f, 0.092f, 0.082f}, {0.525f, 0.074f, 0.072f, -0.006f}});
    mesh.Paint(kJacketTrim).Flat().Beam({0, 0.03f, 0.121f}, {0, 0.32f, 0.13f}, {0.016f, 0.01f});
    // Still in the paint and flat shading of the line before, which the builder keeps until told
    // otherwise.
    mesh.Beam({0, 0.32f, 0.13f}, {0, 0.435f, 0.107f}, {0.016f, 0.01f});
}

void DrawHead(MeshBuilder& mesh) {
    DrawSections(mesh, kSkin, {{-0.02f, 0.05f, 0.05f}, {0.07f, 0.05f, 0.052f}});
    DrawSections(mesh, kSkin,
                 {{0.03f, 0.045f, 0.045f, 0.04f},
                  {0.075f, 0.082f, 0.092f, 0.014f},
                  {0.15f, 0.097f, 0.108f, 0.006f},
                  {0.22f, 0.092f, 0.102f, 0.004f}});
    // The hair is set back at the level of the face and comes forward above it. At 0.13 it reaches
    // z = -0.042 + 0.072 = 0.03, well behind the face, but at 0.222 it reaches 0.124, beyond the
    // skull's 0.106.
    DrawSections(mesh, kHair,
                 {{0.08f, 0.06f, 0.04f, -0.052f},
                  {0.13f, 0.094f, 0.072f, -0.042f},
                  {0.195f, 0.106f, 0.098f, -0.02f},
                  {0.222f, 0.104f, 0.12f, 0.004f},
                  {0.265f, 0.085f, 0.106f, 0.014f},
                  {0.29f, 0.04f, 0.06f, 0.02f}});
    mesh.Paint(kSkin).Sphere({0, 0.128f, 0.11f}, {0.016f, 0.024f, 0.018f}, 6);
    mesh.Paint(kLips).Box({0, 0.085f, 0.1f}, {0.04f, 0.008f, 0.01f});
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Paint(kSkin).Sphere({0.098f * side, 0.14f, 0}, {0.012f, 0.026f, 0.018f}, 6);
        mesh.Paint(Palette::kCharcoal).Sphere({0.039f * side, 0.158f, 0.103f}, {0.011f, 0.014f, 0.008f}, 6);
        mesh.Paint(kHair).Box({0.039f * side, 0.185f, 0.101f}, {0.036f, 0.009f, 0.012f});
    }
}

// The sleeve goes on 0.045 above the joint and narrows there, so that it stays buried in the
// shoulder as the arm turns. The other limb parts overlap their joints likewise.
void DrawArm(MeshBuilder& mesh) {
    DrawSections(
        mesh, kJacket,
        {{-kArmLength, 0.052f, 0.054f}, {-0.06f, 0.063f, 0.068f}, {0.015f, 0.054f, 0.062f}, {0.045f, 0.02f, 0.03f}});
}

void DrawForearm(MeshBuilder& mesh) {
    DrawSections(mesh, kJacket, {{-0.205f, 0.044f, 0.046f}, {0, 0.053f, 0.055f}, {0.04f, 0.028f, 0.03f}});
    DrawSections(mesh, kJacketTrim, {{-0.24f, 0.036f, 0.038f}, {-0.205f, 0.039f, 0.041f}});
    mesh.Paint(kSkin).Sphere({0, 0.01f - kForearmLength, 0}, {0.03f, 0.064f, 0.044f});
    // The thumb is in front, at x = 0, and not to one side, so the same drawing fits either hand.
    mesh.Sphere({0, 0.02f - kForearmLength, 0.04f}, {0.016f, 0.03f, 0.016f}, 6);
}

void DrawThigh(MeshBuilder& mesh) {
    DrawSections(mesh, kJeans, {{-kThighLength, 0.064f, 0.068f}, {-0.06f, 0.088f, 0.098f}, {0.05f, 0.06f, 0.07f}});
}

void DrawShin(MeshBuilder& mesh) {
    // Ends 0.01 above the ankle, while the shoe rises to 0.025 and is narrower there, so the
    // shoe's top is hidden in the trouser leg.
    DrawSections(mesh, kJeans,
                 {{0.01f - kShinLength, 0.052f, 0.055f},
                  {-0.14f, 0.063f, 0.07f, -0.006f},
                  {0, 0.065f, 0.069f},
                  {0.05f, 0.035f, 0.038f}});
}

void DrawFoot(MeshBuilder& mesh) {
    DrawSections(mesh, kSole, {{-0.09f, 0.058f, 0.142f, 0.052f}, {-0.068f, 0.06f, 0.145f, 0.052f}});
    DrawSections(mesh, kShoe,
                 {{-0.068f, 0.057f, 0.14f, 0.052f}, {-0.03f, 0.053f, 0.122f, 0.042f}, {0.025f, 0.044f, 0.056f}});
}

// The mesh is shared by name alone, without the parent's path: both forearms ask for
// "Figure/Forearm". Parts that have the same name must therefore have the same drawing. Returns
// the new child, for further parts to be added to.
SceneObject& AddPart(SceneObject& parent, const std::string& name, Vec3 joint, void (*draw)(MeshBuilder&)) {
    const auto mesh = Resources::Shared("Figure/" + name, [draw] {
        MeshBuilder builder;
        draw(builder);
        return builder.Build();
    });
    return MeshRenderer::AddTo(parent.AddChild(name, joint), mesh, {Materials::Matte()}).Owner();
}

// Both the objects' names and the paths that animations look for come from here, so they can't
// drift apart.
std::string Sided(float side, const char* part) { return std::string(side < 0 ? "Left " : "Right ") + part; }

/// A limb's part that starts at `from` and hangs towards `to`.
Pose Reaching(Vec3 from, Vec3 to) { return {from, FromToRotation(-kUp, to - from)}; }

/// Where the elbow or knee of a limb between two points is, when it bends towards `outwards`.
Vec3 MiddleJoint(Vec3 from, Vec3 to, float upperLength, float lowerLength, Vec3 outwards) {
    // The two ends must be apart, and `outwards` must not lie along the line between them, or
    // there is no direction to normalise.
    const Vec3 line = Normalized(to - from);
    // A target out of reach counts as one at full stretch. Then `along` comes to upperLength and
    // `across` to 0: a straight limb that points at the target and ends short of it.
    const float span = std::min(glm::distance(from, to), upperLength + lowerLength);
    // The law of cosines gives how far along the line the joint is, and Pythagoras how far off it.
    // For an arm of 0.28 and 0.3 with the hand 0.5 away, that is 0.238 along and 0.147 across.
    const float along = (span * span + upperLength * upperLength - lowerLength * lowerLength) / (2 * span);
    // Rounding, or a target nearer than the two lengths differ by, can make the difference
    // negative, hence the floor of 0.
    const float across = std::sqrt(std::max(0.0f, upperLength * upperLength - along * along));
    return from + line * along + Normalized(ProjectOnPlane(outwards, line)) * across;
}

void DrawAt(MeshBuilder& mesh, const Pose& pose, void (*draw)(MeshBuilder&)) {
    // Has to be a named variable: the pose applies for as long as it lives, here until the drawing
    // is done.
    const auto placed = mesh.At(pose);
    draw(mesh);
}

// Draws the right side, in the space of the hip. SeatedMesh gets the left by mirroring the builder
// around it.
void DrawSeatedLimbs(MeshBuilder& mesh, Vec3 shoulder, Vec3 hand, Vec3 ankle) {
    // Elbows drop and spread a little, whereas knees rise.
    const Vec3 elbow = MiddleJoint(shoulder, hand, kArmLength, kForearmLength, {0.3f, -1, 0});
    DrawAt(mesh, Reaching(shoulder, elbow), DrawArm);
    DrawAt(mesh, Reaching(elbow, hand), DrawForearm);

    const Vec3 knee = MiddleJoint(kThighJoint, ankle, kThighLength, kShinLength, kUp);
    DrawAt(mesh, Reaching(kThighJoint, knee), DrawThigh);
    DrawAt(mesh, Reaching(knee, ankle), DrawShin);
    // The foot is turned in the hip's space and not the shin's, so its toes point up by 40°
    // however the leg is bent.
    DrawAt(mesh, {ankle, AngleAxis(-40, kRight)}, DrawFoot);
}

}  // namespace

// These paths have to follow the tree that BuildStanding makes. Arm(-1) is "Hips/Chest/Left Arm",
// and Foot(1) is "Hips/Right Thigh/Shin/Foot".
std::string Figure::Arm(float side) { return std::string(kChest) + "/" + Sided(side, "Arm"); }
std::string Figure::Forearm(float side) { return Arm(side) + "/Forearm"; }
std::string Figure::Thigh(float side) { return std::string(kHips) + "/" + Sided(side, "Thigh"); }
std::string Figure::Shin(float side) { return Thigh(side) + "/Shin"; }
std::string Figure::Foot(float side) { return Shin(side) + "/Foot"; }

void Figure::BuildStanding(SceneObject& root) {
    SceneObject& hips = AddPart(root, "Hips", kHipsJoint, DrawHips);
    SceneObject& chest = AddPart(hips, "Chest", kChestJoint, DrawChest);
    AddPart(chest, "Head", kHeadJoint, DrawHead);
    for (const float side : {-1.0f, 1.0f}) {
        // Moves the joint to the other side and leaves the mesh as it is, which works because the
        // limbs are symmetrical in x.
        const Vec3 mirror(side, 1, 1);
        SceneObject& arm = AddPart(chest, Sided(side, "Arm"), kShoulderJoint * mirror, DrawArm);
        AddPart(arm, "Forearm", -kUp * kArmLength, DrawForearm);
        SceneObject& thigh = AddPart(hips, Sided(side, "Thigh"), kThighJoint * mirror, DrawThigh);
        SceneObject& shin = AddPart(thigh, "Shin", -kUp * kThighLength, DrawShin);
        AddPart(shin, "Foot", -kUp * kShinLength, DrawFoot);
    }
}

std::shared_ptr<Mesh> Figure::SeatedMesh(const DrivingPosture& posture) {
    constexpr float kScale = 0.9f;  // The cabins are snug.
    constexpr float kRecline = -9;
    const Pose chest{kChestJoint, AngleAxis(kRecline, kRight)};

    MeshBuilder mesh;
    // Holds for the rest of the function, and the poses and mirrors below apply inside it.
    const auto scaled = mesh.Scaled(Vec3(kScale));
    DrawHips(mesh);
    DrawAt(mesh, chest, DrawChest);
    // Only the position of the head follows the reclined chest. Its rotation is left out, so the
    // driver looks straight ahead.
    DrawAt(mesh, {chest.TransformPoint(kHeadJoint), {}}, DrawHead);
    for (const float side : {-1.0f, 1.0f}) {
        const auto mirrored = mesh.Scaled({side, 1, 1});
        // The posture is in real metres but is drawn at 0.9 of its size, so it is enlarged first:
        // a hand at 0.45 is drawn at 0.5 and ends up at 0.45 again.
        DrawSeatedLimbs(mesh, chest.TransformPoint(kShoulderJoint), posture.hand / kScale, posture.ankle / kScale);
    }
    return mesh.Build();
}
