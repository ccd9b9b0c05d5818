/*
 * Turns the character's speed into footsteps. Each frame OnFrame moves a stride counter on, and
 * whenever it passes 1, Step plays one sound. For that GroundUnderfoot casts a ray down and names
 * what it hits, GroundNamed finds the sounds for that name, and the source that OnCreate made
 * plays one of them with a little variation.
 */
#include "content/character/footsteps.h"

#include "engine/character/character_controller.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/terrain.h"

namespace {

/// Below this a character shuffles and makes no sound.
constexpr float kSilentSpeed = 0.5f;
/// Steps a second at a standstill, and how many more each m/s brings: 2 at a walk, 2.9 at a run.
constexpr float kCadenceAtRest = 1.2f;
constexpr float kCadencePerSpeed = 0.26f;
/// The first step comes soon after setting off.
constexpr float kStrideOnSettingOff = 0.75f;
constexpr float kRayLift = 0.4f;
// From 0.4 above the feet, so it finds ground down to 0.8 below them.
constexpr float kRayLength = 1.2f;
constexpr float kPitchSpread = 0.06f;

/// Heard fully from a camera a few metres behind, and not across the street.
constexpr float kMinDistance = 4;
constexpr float kMaxDistance = 25;

// The layer that weighs most at a point in the world. Only the terrain's position is taken off, so
// its rotation and scale play no part. Nothing comes back for a terrain without data.
std::optional<int> TerrainLayerAt(const Terrain& terrain, Vec3 point) {
    if (!terrain.terrainData) return std::nullopt;
    const TerrainData& data = *terrain.terrainData;
    const Vec3 local = point - terrain.Owner().Position();
    const glm::ivec2 cell = data.AlphamapCell(local.x, local.z);
    int strongest = 0;
    for (int layer = 1; layer < data.alphamapLayers; ++layer) {
        // Strictly greater, so the earlier layer wins a tie: weights of 0.2, 0.4 and 0.4 give
        // layer 1.
        if (data.LayerWeight(cell.x, cell.y, layer) > data.LayerWeight(cell.x, cell.y, strongest)) strongest = layer;
    }
    return strongest;
}

}  // namespace

std::string Footsteps::GroundUnderfoot() const {
    const Vec3 feet = Owner().Position();
    // Ignores the character itself, whose own collider is around the start of the ray.
    const std::optional<RaycastHit> hit =
        Physics::Raycast({feet + kUp * kRayLift, -kUp}, kRayLength, {.ignore = &Owner()});
    if (!hit || !hit->collider || !hit->collider->Material()) return grounds.empty() ? "" : grounds.front().material;
    const std::string& material = hit->collider->Material()->name;
    // Compares the height in the world. With `carriagewayBelow` at 0.1, asphalt hit at 0.15 is
    // "Pavement" and at 0.02 stays "Asphalt"; at the default of infinity it all stays so.
    if (material == "Asphalt" && hit->point.y > carriagewayBelow) return "Pavement";
    if (const Ref<Terrain> terrain = hit->collider->Owner().Get<Terrain>()) {
        const std::optional<int> layer = TerrainLayerAt(*terrain, hit->point);
        // A layer beyond the list falls through to the name of the collider's material.
        if (layer && *layer < std::ssize(terrainLayers)) return terrainLayers[*layer];
    }
    return material;
}

void Footsteps::OnCreate() {
    character_ = Owner().Get<CharacterController>();
    AudioSource& source = Owner().AddChild("Footsteps").Add<AudioSource>();
    source.minDistance = kMinDistance;
    source.maxDistance = kMaxDistance;
    // Leaves the pitch to Step alone, however the character and the camera move.
    source.dopplerLevel = 0;
    source_ = source;
}

// In the air the speed counts as 0, which also resets the stride, so a landing on the move is soon
// followed by a step.
void Footsteps::OnFrame() {
    const float speed = character_ && character_->IsGrounded() ? character_->Speed() : 0;
    if (speed < kSilentSpeed) {
        stride_ = kStrideOnSettingOff;
        return;
    }
    stride_ += (kCadenceAtRest + kCadencePerSpeed * speed) * static_cast<float>(Time::Delta());
    if (stride_ < 1) return;
    // Keeps the fraction, so the rhythm doesn't depend on the frame rate. After a long frame 2.3
    // becomes 0.3, with one step heard and not two.
    stride_ -= std::floor(stride_);
    Step(speed);
}

void Footsteps::Step(float speed) {
    const Ground& ground = GroundNamed(GroundUnderfoot());
    if (ground.steps.empty() || !source_) return;
    const auto& clip = ground.steps[Random::Range(0, static_cast<int>(ground.steps.size()))];
    const float volume = speed >= runSpeed ? runVolume : walkVolume;
    source_->SetPitch(1 + Random::Range(-kPitchSpread, kPitchSpread));
    source_->PlayOneShot(clip, volume * Random::Range(0.85f, 1.0f));
}

// Returns a reference, so the empty ground for when there are none has to be static. An unknown
// name gets the first ground, and of two with the same name the earlier counts.
const Footsteps::Ground& Footsteps::GroundNamed(std::string_view material) const {
    static const Ground kNone;
    if (grounds.empty()) return kNone;
    const auto found = std::ranges::find(grounds, material, &Ground::material);
    return found == grounds.end() ? grounds.front() : *found;
}

void Footsteps::Ground::Describe(TypeBuilder<Ground>& type) {
    type.Field("material", &Ground::material).Field("steps", &Ground::steps);
}

void Footsteps::Describe(TypeBuilder<Footsteps>& type) {
    type.Field("grounds", &Footsteps::grounds)
        .Field("terrainLayers", &Footsteps::terrainLayers)
        .Field("carriagewayBelow", &Footsteps::carriagewayBelow)
        .Field("walkVolume", &Footsteps::walkVolume)
        .Field("runVolume", &Footsteps::runVolume)
        .Field("runSpeed", &Footsteps::runSpeed)
        .Property("GroundUnderfoot", &Footsteps::GroundUnderfoot);
}
