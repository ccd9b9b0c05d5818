/*
 * Builds cars from their models and measures the result: size, triangle counts, wheel clearance,
 * the driver's view, the travel of hinged parts, lamps, accessories and plates. The ray checks
 * first flatten the opaque meshes into world-space triangles with OpaqueFaces and then cast at
 * that list with Distance. The list is a snapshot, so parts have to be hidden or moved before it
 * is taken. The parameterised suite repeats its tests for six models, and the second fixture
 * checks the number plates and the price list.
 */
#include "content/cars/car_body.h"

#include <glm/gtx/intersect.hpp>

#include "content/cars/car_accessories.h"
#include "content/cars/number_plate.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_test.h"

namespace {

using testing::SizeIs;
using Triangle = std::array<Vec3, 3>;

/// In world space. Glass is left out, and a two-sided face is listed both ways round.
std::vector<Triangle> OpaqueFaces(const SceneObject& root) {
    std::vector<Triangle> faces;
    for (const Ref<MeshRenderer> renderer : root.GetAllInChildren<MeshRenderer>()) {
        const MeshData& data = renderer->mesh->Data();
        const auto corner = [&](uint32_t index) {
            return renderer->Owner().TransformPoint(data.vertices[index].position);
        };
        // Submesh and material go together by index; `at` throws if a mesh has more submeshes than
        // its renderer has materials.
        for (size_t slot = 0; slot < data.submeshes.size(); ++slot) {
            const Material& material = *renderer->materials.at(slot);
            const std::vector<uint32_t>& indices = data.submeshes[slot];
            // The blend test sits in the loop condition, so a submesh that isn't opaque adds no
            // faces at all.
            for (size_t i = 0; material.blend == Blend::Opaque && i < indices.size(); i += 3) {
                const Triangle face{corner(indices[i]), corner(indices[i + 1]), corner(indices[i + 2])};
                faces.push_back(face);
                // Swapping two corners reverses the normal, which lets Distance hit the face from
                // behind as well.
                if (material.doubleSided) faces.push_back({face[0], face[2], face[1]});
            }
        }
    }
    return faces;
}

/// To the nearest face that looks at the ray; infinite if there is none.
float Distance(const std::vector<Triangle>& faces, Vec3 from, Vec3 direction) {
    float nearest = INFINITY;
    for (const auto& [a, b, c] : faces) {
        Vec2 where;
        float distance = 0;
        // The cross product is the face's normal. A face that points along the ray or lies edge-on
        // is passed through, so a ray that starts inside a closed part leaves it unhindered.
        if (glm::dot(glm::cross(b - a, c - a), direction) >= 0) continue;
        // The line may also cross a triangle at or behind the start; only hits ahead count.
        if (glm::intersectRayTriangle(from, direction, a, b, c, where, distance) && distance > 0)
            nearest = std::min(nearest, distance);
    }
    return nearest;
}

// Counts the renderers whose range covers that distance. The lower limit belongs to the range and
// the upper does not, so where one level ends at 30 and the next begins at 30, only the next
// counts there.
int TrianglesSeenFrom(const SceneObject& root, float distance) {
    int count = 0;
    for (const Ref<MeshRenderer> renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (distance >= renderer->minDistance && distance < renderer->maxDistance)
            count += renderer->mesh->TriangleCount();
    }
    return count;
}

// Taken from the mesh rather than the object's position, because a hinged part turns about its
// pivot and its position stays put.
Vec3 CenterOf(Ref<SceneObject> object) { return object->GetInChildren<MeshRenderer>()->WorldBounds().Center(); }

// Adds the full travel to the current rotation, in the object's own axes, so a second call turns
// the part further.
void Move(const CarHinge& hinge) {
    Vec3 axis;
    axis[hinge.axis] = 1;
    hinge.object->SetLocalRotation(hinge.object->LocalRotation() * AngleAxis(hinge.travel, axis));
}

class CarBodyTest : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    // Points `root` at a new car on each call. A test that builds several sees only the last one
    // through it.
    CarBody Build(CarDetail detail) {
        root = SceneObject::Create("Car");
        return BuildCarBody(*root, model, detail);
    }

    // Looked up anew for each test; a name that is not among the models throws here.
    const CarModel& model = FindCarModel(GetParam());
    Ref<SceneObject> root;
};

TEST_P(CarBodyTest, EachDetailKeepsToItsSizeAndTriangleBudget) {
    for (const auto& [detail, budget] :
         {std::pair{CarDetail::Player, 9000}, {CarDetail::Display, 5200}, {CarDetail::Traffic, 2250}}) {
        const CarBody body = Build(detail);
        EXPECT_LE(TrianglesSeenFrom(*root, 5), budget);
        EXPECT_EQ(body.shell->materials.at(kCarPaintIndex), body.paint);

        Bounds bounds;
        for (const Ref<MeshRenderer> renderer : root->GetAllInChildren<MeshRenderer>()) {
            bounds.Include(renderer->WorldBounds());
            const auto sound = [](const Vertex& vertex) {
                return IsFinite(vertex.position) && IsFinite(vertex.normal);
            };
            // A NaN can slip through the minimum and maximum of the bounds, so the vertices are
            // examined one by one.
            EXPECT_TRUE(std::ranges::all_of(renderer->mesh->Data().vertices, sound)) << renderer->Owner().Name();
        }
        // The car's origin lies on the ground, so the lowest point, the tyres' underside, belongs
        // at zero.
        EXPECT_NEAR(bounds.min.y, 0, 0.02f);
        EXPECT_NEAR(bounds.max.y, model.shape.height, 0.06f);
        EXPECT_NEAR(bounds.Size().z, model.shape.length, 0.12f);
    }
    // `root` still holds the last car of the loop, so the limit for the distant view is checked on
    // the traffic detail alone.
    EXPECT_LE(TrianglesSeenFrom(*root, 200), 900);
}

TEST_P(CarBodyTest, WheelsHaveRoomInTheirArches) {
    const CarBody body = Build(CarDetail::Player);
    for (const CarWheel& wheel : body.wheels) {
        // The rays below start at the wheel's centre and would hit the wheel or caliper before the
        // arch, so both are hidden before the faces are collected.
        for (const Ref<SceneObject> part : {wheel.object, wheel.caliper}) part->SetActive(false);
    }
    const std::vector<Triangle> faces = OpaqueFaces(*root);
    for (const CarWheel& wheel : body.wheels) {
        for (const float degrees : {-80.0f, -40.0f, 5.0f, 40.0f, 80.0f}) {
            // The ray fans out from straight up, towards front and rear. With a wheel radius of
            // 0.3 the arch must lie between 0.32 and 0.38 from the centre; a missing arch gives
            // infinity and fails too.
            const float gap = Distance(faces, wheel.center, AngleAxis(degrees, kRight) * kUp) - body.wheelRadius;
            EXPECT_THAT(gap, testing::AllOf(testing::Gt(0.02f), testing::Lt(0.08f))) << degrees;
        }
    }
}

TEST_P(CarBodyTest, TheDriverSeesTheRoadAndTheDialsButNotThroughTheCabin) {
    const CarBody body = Build(CarDetail::Player);
    const std::vector<Triangle> faces = OpaqueFaces(*root);
    for (const float ahead : {12.0f, 25.0f, 500.0f}) {
        const Vec3 road(body.driverEye.x, 0, ahead);
        // Infinity means that no opaque face is in the way; the windscreen doesn't count, as glass
        // is not in the list.
        EXPECT_EQ(Distance(faces, body.driverEye, Normalized(road - body.driverEye)), INFINITY) << ahead;
    }
    for (const CarHinge& needle : {body.cabin.speedNeedle, body.cabin.revNeedle, body.cabin.fuelNeedle}) {
        const Vec3 toDial = needle.object->Position() - body.driverEye;
        // Anything opaque between eye and needle, such as the steering wheel, would make the
        // measured distance shorter than the real one.
        EXPECT_NEAR(Distance(faces, body.driverEye, Normalized(toDial)), glm::length(toDial), 0.02f);
    }
    // Eighteen headings from 3 to 343 degrees at three pitches make 54 rays. A gap in the cabin
    // shows as infinity or as a far hit.
    for (float yaw = 3; yaw < 360; yaw += 20) {
        for (const float pitch : {-65.0f, 42.0f, 70.0f}) {
            EXPECT_LT(Distance(faces, body.driverEye, FromEuler(pitch, yaw, 0) * kForward), 3) << yaw << " " << pitch;
        }
    }
}

TEST_P(CarBodyTest, PartsMoveTheRightWay) {
    const CarBody body = Build(CarDetail::Player);
    // Leaves the part in its moved position, so the order of the calls below matters.
    const auto shift = [](const CarHinge& hinge) {
        const Vec3 before = CenterOf(hinge.object);
        Move(hinge);
        return CenterOf(hinge.object) - before;
    };
    ASSERT_GE(body.doors.size(), 2u);
    EXPECT_TRUE(body.doors.front().left && body.driverEye.x < 0);
    for (const CarDoor& door : body.doors) {
        // Turns the sign so that outwards is positive for both sides: a left door that moves by
        // -0.5 in x gives 0.5.
        const float outwards = door.left ? -1 : 1;
        // Measured while the door is still shut, as the next step swings it open.
        if (door.mirror.object) {
            EXPECT_LT(shift(door.mirror).z, -0.05f);
        }
        EXPECT_GT(shift(door.hinge).x * outwards, 0.2f);
        EXPECT_TRUE(door.handle->IsWithin(*door.hinge.object) && door.window->IsWithin(*door.hinge.object));
    }
    // A pickup's tailgate drops where other boot lids rise, so its sign is turned round.
    EXPECT_GT(shift(body.bootLid).y * (model.shape.tail == CarTail::Bed ? -1 : 1), 0.05f);
    for (const CarHinge& wiper : body.wipers) EXPECT_GT(shift(wiper).y, 0.05f);
    EXPECT_GT(shift(body.cabin.handbrake).y, 0);
    EXPECT_GT(shift(body.cabin.brakePedal).z, 0);
    EXPECT_GT(shift(body.cabin.speedNeedle).x, 0);
}

TEST_P(CarBodyTest, LampsAreWhereTheirNamesSayAndHaveOneMaterial) {
    const CarLamps lamps = Build(CarDetail::Traffic).lamps;
    for (const CarLamp& lamp : {lamps.head, lamps.tail, lamps.reverse, lamps.leftIndicator, lamps.rightIndicator}) {
        EXPECT_EQ(lamp.renderer->mesh->Data().submeshes.size(), 1u);
        ASSERT_EQ(lamp.beams.size(), 2u);
    }
    // The bounds' edge nearest the middle of the car is tested, so the whole lamp mesh must lie
    // beyond the limit.
    EXPECT_GT(lamps.head.renderer->WorldBounds().min.z, 1);
    EXPECT_LT(lamps.tail.renderer->WorldBounds().max.z, -1);
    EXPECT_LT(lamps.leftIndicator.renderer->WorldBounds().max.x, 0);
    EXPECT_GT(lamps.rightIndicator.renderer->WorldBounds().min.x, 0);
}

TEST_P(CarBodyTest, AccessoriesSitOnTheBody) {
    const CarMounts mounts = Build(CarDetail::Player).mounts;
    const std::vector<Triangle> faces = OpaqueFaces(*root);
    for (const Vec3 mount : {mounts.spoiler, mounts.siren}) {
        // The ray starts 1 above the mount, so a distance of 1 puts the surface at the mount's
        // height; 1.05 would mean the mount floats.
        EXPECT_NEAR(Distance(faces, mount + Vec3(0.01f, 1, 0), -kUp), 1, 0.02f);
    }
    for (int style = 0; style < kSpoilerStyleCount; ++style) {
        const Bounds bounds =
            BuildCarSpoiler(root->AddChild("Spoiler"), model, static_cast<SpoilerStyle>(style)).WorldBounds();
        // The spoiler's own origin is its mount, so reaching below zero makes it sink into the
        // body and leaves no gap.
        EXPECT_LT(bounds.min.y, 0);
        EXPECT_THAT(bounds.Size().x, testing::AllOf(testing::Gt(0.9f), testing::Lt(model.shape.width)));
    }
    // The wheel's physical radius is read from these bounds when rims are swapped.
    for (int style = 0; style < kRimStyleCount; ++style) {
        const Vec3 size =
            BuildCarWheel(root->AddChild("Rim"), model, static_cast<RimStyle>(style)).WorldBounds().Size();
        // A wheel's largest dimension is its diameter, whichever way it faces: 0.6 gives a radius
        // of 0.3.
        EXPECT_NEAR(std::max({size.x, size.y, size.z}) / 2, model.shape.wheelRadius, 0.001f);
    }
}

// The model's name becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, CarBodyTest, testing::Values("hatchback", "van", "estate", "saloon", "pickup", "coupe"),
                         [](const auto& info) { return info.param; });

using CarModelTest = EngineTest;

TEST_F(CarModelTest, EachCarShowsANumberOfItsOwnOnBothPlates) {
    std::vector<Ref<NumberPlate>> plates;
    // Two cars of the same model and detail show that the number doesn't follow from either.
    for (const CarDetail detail : {CarDetail::Display, CarDetail::Display, CarDetail::Player}) {
        SceneObject& car = SceneObject::Create("Car");
        BuildCarBody(car, FindCarModel("hatchback"), detail);
        plates.push_back(car.Get<NumberPlate>());
    }
    RunFrames();
    std::set<std::string> numbers;
    for (const Ref<NumberPlate> plate : plates) {
        ASSERT_THAT(plate->plates, SizeIs(2));
        // A shared mesh makes both plates show the same number.
        EXPECT_EQ(plate->plates[0]->mesh, plate->plates[1]->mesh);
        EXPECT_THAT(plate->Number(), SizeIs(4));
        numbers.insert(plate->Number());
    }
    // The set drops duplicates, so two cars with one number would leave fewer than three.
    EXPECT_THAT(numbers, SizeIs(3));
}

TEST_F(CarModelTest, ANewPlayerCanAffordExactlyTheTwoCheapest) {
    const std::vector<CarModel>& models = CarModels();
    EXPECT_TRUE(std::ranges::is_sorted(models, {}, &CarModel::galleryPriceMin));
    // The highest price of both is compared, so each is affordable alone whatever price is drawn.
    // As the list is sorted by lowest price, checking the third covers all that follow.
    EXPECT_LE(std::max(models.at(0).galleryPriceMax, models.at(1).galleryPriceMax), 5000);
    EXPECT_GT(models.at(2).galleryPriceMin, 5000);
    EXPECT_THAT([] { FindCarModel("tractor"); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr("cars.json")));
}

}  // namespace
