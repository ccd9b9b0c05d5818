/*
 * Turns closed loops of points into chains of waypoints and spreads AI-driven cars over them. Both
 * entry points make a short-lived Traffic, which adds its root to the scene, and call AddLoop once
 * for each loop or lane. AddLoop lays the route first, because cars start at its waypoints and
 * each driver is given the whole list. The car count and the random stream run on from loop to
 * loop within one call and start afresh in the next.
 */
#include "content/traffic/traffic.h"

#include "content/cars/drivable_car.h"
#include "content/city/city_plan.h"
#include "content/highway/highway_plan.h"
#include "content/traffic/traffic_file.h"
#include "engine/core/guard.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "vehicle/ai/ai.h"
#include "vehicle/core/units.h"

namespace {

using Loop = std::vector<Vec3>;

// The remainder joins the last point to the first, so the closing stretch counts: the four corners
// of a 100 by 50 rectangle give 300.
float LengthOf(const Loop& loop) {
    float length = 0;
    for (size_t i = 0; i < loop.size(); ++i) length += glm::distance(loop[i], loop[(i + 1) % loop.size()]);
    return length;
}

/// One over the radius of the bend at a point of a loop.
float Curvature(const Loop& loop, size_t index) {
    // Adding the size before taking 1 keeps the unsigned index from wrapping below zero at point
    // 0.
    const Vec3 in = loop[index] - loop[(index + loop.size() - 1) % loop.size()];
    const Vec3 out = loop[(index + 1) % loop.size()] - loop[index];
    // The turn in radians over the mean length of the two stretches: 0.1 rad between two of 10 m
    // gives 0.1 * 2 / 20 = 0.01, a radius of 100 m.
    return Angle(in, out) * kDegToRad * 2 / (glm::length(in) + glm::length(out));
}

class Traffic {
public:
    explicit Traffic(SceneObject& scene) : root_(scene.AddChild("Traffic")) {}

    const TrafficFile& file = TrafficFile::Get();

    void AddLoop(const Loop& loop, float speed, int cars) {
        const std::vector<Ref<Zolt_Waypoint>> route = AddRoute(loop, speed);
        for (int i = 0; i < cars; ++i) {
            // Uneven gaps, and different ones on every loop, so that cars do not set off in rows.
            const float share = (static_cast<float>(i) + dice_.Range(0.0f, 0.6f)) / static_cast<float>(cars);
            // The share stays below 1, so the index stays inside the route: of 4 cars the last
            // gets at most (3 + 0.6) / 4 = 0.9.
            AddCar(route[static_cast<size_t>(share * static_cast<float>(route.size()))]->Owner().WorldPose(), route);
        }
    }

private:
    std::vector<Ref<Zolt_Waypoint>> AddRoute(const Loop& loop, float speed) {
        SceneObject& holder = root_.AddChild("Route");
        std::vector<Ref<Zolt_Waypoint>> route;
        for (size_t i = 0; i < loop.size(); ++i) {
            const Quat heading = LookRotation(loop[(i + 1) % loop.size()] - loop[i]);
            auto& waypoint = holder.AddChild("Waypoint", loop[i], heading).Add<Zolt_Waypoint>();
            const float curvature = Curvature(loop, i);
            // The speed at which v² times the curvature equals the allowed acceleration: 4 m/s² at
            // 0.01 gives 20 m/s, or 72 km/h, unless the loop's own speed is lower. A straight has
            // no curvature to divide by.
            waypoint.targetSpeed =
                curvature > 0 ? std::min(speed, std::sqrt(file.corneringAcceleration / curvature) * kMpsToKmh) : speed;
            route.emplace_back(waypoint);
        }
        return route;
    }

    void AddCar(const Pose& pose, const std::vector<Ref<Zolt_Waypoint>>& route) {
        const CarModel& model = FindCarModel(file.models[carCount_ % file.models.size()], "traffic.json");
        const DrivableCar car = BuildTrafficCar(root_.AddChild("Traffic Car", pose.position, pose.rotation), model);
        // A copy, so that the colour changes on this car alone.
        const auto paint = std::make_shared<Material>(*car.body.paint);
        // The count moves on only here, after the model was picked with the same number. With 3
        // models and 2 paints, six cars pass before a pair repeats.
        paint->color = file.paints[carCount_++ % file.paints.size()];
        for (const Ref<MeshRenderer> renderer : car.body.paintRenderers) renderer->materials.at(kCarPaintIndex) = paint;

        auto& driver = car.gear.addons->AddChild("AI").Add<Zolt_AI>();
        driver.waypoints = route;
        driver.noseLength = model.shape.FrontZ();
    }

    SceneObject& root_;
    RandomStream dice_{1};
    size_t carCount_ = 0;
};

}  // namespace

void AddCityTraffic(SceneObject& scene) {
    Traffic traffic(scene);
    if (traffic.file.cityCarSpacing <= 0) throw FatalError("traffic.json: cityCarSpacing must be above 0");
    for (const Loop& loop : City::CityPlan::Get().trafficLoops) {
        // A loop of 1000 m at a spacing of 150 gets 7 cars; one of 60 m rounds to 0 and is raised
        // to 1.
        const int cars = std::max(static_cast<int>(std::round(LengthOf(loop) / traffic.file.cityCarSpacing)), 1);
        traffic.AddLoop(loop, traffic.file.citySpeed, cars);
    }
}

void AddHighwayTraffic(SceneObject& scene) {
    using Highway::Carriageway;
    Traffic traffic(scene);
    const std::vector<float>& speeds = traffic.file.highwayLaneSpeeds;
    for (const Carriageway carriageway : {Carriageway::Clockwise, Carriageway::Anticlockwise}) {
        for (int lane = 0; lane < std::min(static_cast<int>(speeds.size()), Highway::kLanes); ++lane) {
            traffic.AddLoop(Highway::HighwayPlan::Get().Lane(carriageway, lane), speeds[lane],
                            traffic.file.highwayCarsPerLane);
        }
    }
}
