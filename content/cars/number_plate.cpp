#include "content/cars/number_plate.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "content/cars/car_drawing.h"
#include "content/meshes/mesh_builder.h"
#include "engine/core/per_run.h"
#include "game/gallery/gallery_car.h"
#include "vehicle/addons/fuel_tank.h"

namespace {

constexpr int kNumbers = 10000;

/// The numbers on the cars of the scene.
PerRun<std::set<int>> inUse;
/// The characters of each number that some car shows, kept only while one does.
PerRun<std::map<std::string, std::weak_ptr<Mesh>, std::less<>>> meshes;

/// FNV-1a, the same on every platform.
uint32_t HashOf(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return hash;
}

}  // namespace

void NumberPlate::Describe(TypeBuilder<NumberPlate>& type) {
    type.Field("plates", &NumberPlate::plates).Property("number", &NumberPlate::Number);
}

std::string NumberPlate::Identifier() const {
    if (const Ref<GalleryCar> car = Owner().Get<GalleryCar>()) return car->Identifier();
    if (const Ref<Zolt_SaveLoad> saved = Owner().GetInChildren<Zolt_SaveLoad>(Include::Inactive))
        return saved->identifier;
    return {};
}

void NumberPlate::OnStart() {
    // A car placed in the scene without an identifier stands where it stood last time.
    std::string identifier = Identifier();
    if (const Vec3 at = Owner().Position(); identifier.empty())
        identifier = fmt::format("{} {} {} {}", Owner().Name(), at.x, at.y, at.z);
    int number = static_cast<int>(HashOf(identifier) % kNumbers);
    // The next free one after a clash; with fewer cars than numbers there is always one.
    while (inUse->contains(number) || number == 0) number = (number + 1) % kNumbers;
    inUse->insert(number);
    number_ = fmt::format("{:04}", number);

    const std::shared_ptr<Mesh> mesh = MeshFor(number_);
    for (const Ref<MeshRenderer> plate : plates) plate->mesh = mesh;
}

std::shared_ptr<Mesh> NumberPlate::MeshFor(std::string_view number) {
    std::weak_ptr<Mesh>& cached = (*meshes)[std::string(number)];
    std::shared_ptr<Mesh> mesh = cached.lock();
    if (!mesh) {
        MeshBuilder builder;
        DrawPlateNumber(builder, number);
        cached = mesh = builder.Build();
    }
    return mesh;
}

void NumberPlate::OnDestroy() {
    if (!number_.empty()) inUse->erase(std::stoi(number_));
}
