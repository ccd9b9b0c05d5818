#include "content/cars/car_body.h"
#include "content/cars/car_finish.h"
#include "content/cars/car_meshes.h"
#include "content/city/city_plan.h"
#include "content/traffic/traffic.h"
#include "content/traffic/traffic_file.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace {

/// Where a parked car changes to its far version, and where it is a speck.
constexpr float kNearDistance = 14;
constexpr float kDrawDistance = 130;
/// Between the car and the kerb.
constexpr float kKerbGap = 0.05f;

class ParkedCars {
public:
    explicit ParkedCars(SceneObject& scene) : root_(scene.AddChild("Parked Cars")) {}

    void FillSpaces(const std::vector<Pose>& spaces) {
        for (const Pose& space : spaces) {
            if (!dice_.Chance(file_.parkedShare)) continue;
            const CarModel& model = FindCarModel(file_.models[dice_.Range(0, static_cast<int>(file_.models.size()))]);
            const int paint = dice_.Range(0, static_cast<int>(file_.paints.size()));
            // Towards the kerb, which is on the right, and left a little askew.
            const float towardsKerb = City::kKerbSpace.x / 2 - kKerbGap - model.shape.width / 2;
            const Vec3 shift{towardsKerb, 0, dice_.Range(-0.5f, 0.5f) * (City::kKerbSpace.y - model.shape.length)};
            const Pose pose = space * Pose{shift, AngleAxis(dice_.Range(-1.5f, 1.5f), kUp)};
            Build(root_.AddChild("Parked Car", pose.position, pose.rotation), model, PaintOf(model, paint));
        }
    }

private:
    /// A display body, which gives way to the far version at a distance, with solid sides.
    static void Build(SceneObject& root, const CarModel& model, const std::shared_ptr<Material>& paint) {
        const CarBody body = BuildCarBody(root, model, CarDetail::Display);
        MeshRenderer& far = MeshRenderer::AddTo(root.AddChild("Far Body"), CarMeshes(model, Grain::Far).front().mesh,
                                                body.shell->materials);
        body.shell->maxDistance = far.minDistance = kNearDistance;
        far.maxDistance = kDrawDistance;
        // Its contact shadow grounds it. The sun's, drawn into the shadow maps for every parked car in their range,
        // cost a tenth of a frame with shadows.
        far.castShadows = body.shell->castShadows = false;
        for (const Ref<MeshRenderer> renderer : {body.shell, Ref<MeshRenderer>(far)}) {
            renderer->distanceAnchor = root;
            renderer->materials.at(kCarPaintIndex) = paint;
        }
        SceneObject& solid = root.AddChild("Colliders");
        for (const CarBox& box : body.colliders) {
            auto& collider = solid.Add<BoxCollider>();
            collider.SetCenter(box.center);
            collider.SetSize(box.size);
        }
    }

    /// One material for all the cars of a model in a colour.
    std::shared_ptr<Material> PaintOf(const CarModel& model, int index) {
        std::shared_ptr<Material>& paint = paints_[{model.name, index}];
        if (!paint) {
            paint = std::make_shared<Material>(*CarMaterials(model).at(kCarPaintIndex));
            paint->color = file_.paints[index];
        }
        return paint;
    }

    const TrafficFile& file_ = TrafficFile::Get();
    SceneObject& root_;
    RandomStream dice_{7};
    std::map<std::pair<std::string, int>, std::shared_ptr<Material>> paints_;
};

}  // namespace

void AddParkedCars(SceneObject& scene) { ParkedCars(scene).FillSpaces(City::CityPlan::Get().kerbSpaces); }
