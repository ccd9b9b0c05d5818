/*
 * Turns a car model's meshes into scene objects below a root and hands back a CarBody that refers
 * to them. BuildCarBody picks a grain for the wanted detail and runs a temporary Assembly, which
 * places the parts, takes measurements and then looks objects up by name to fill in lamps, doors
 * and cabin. Names link the two halves: a part is placed and found under the same one. The grain
 * decides how far Build goes, so references that a coarser car has no object for stay empty.
 */
#include "content/cars/car_body.h"

#include "content/cars/car_drawing.h"
#include "content/cars/car_meshes.h"
#include "content/cars/number_plate.h"
#include "engine/render/contact_shadow.h"
#include "engine/render/mesh_renderer.h"

namespace Names = CarPartNames;

namespace {

/// Where a traffic car changes to its far version.
constexpr float kFarDistance = 45;
/// Beyond this a plate's characters are too small to make out.
constexpr float kPlateDistance = 40;

// No detail maps to Grain::Far, which AddFarVersion asks for by itself.
Grain GrainOf(CarDetail detail) {
    if (detail == CarDetail::Player) return Grain::Player;
    return detail == CarDetail::Display ? Grain::Display : Grain::Traffic;
}

CarBox BoxAround(const Mesh& mesh) { return {mesh.LocalBounds().Center(), mesh.LocalBounds().Size()}; }

/// Places a model's parts below the car's root, and then finds them by name.
class Assembly {
public:
    Assembly(SceneObject& root, const CarModel& model, Grain grain)
        : root_(root),
          model_(model),
          grain_(grain),
          surface_(model.shape),
          parts_(CarMeshes(model, grain)),
          materials_(CarMaterials(model)) {}

    // The order matters: lookups by name need the objects from Place, AddWheel reads the centres
    // that Measure writes, and AddFarVersion needs both the shell and the wheels' rim renderers.
    CarBody Build() {
        for (const CarPartMesh& part : parts_) Place(part);
        Measure();
        body_.shell = root_.FindChild(Names::kShell)->Get<MeshRenderer>();
        if (grain_ != Grain::Traffic) AddNumberPlates();
        // The wheels are part of the shell here, so their centres are measured but their
        // references stay empty.
        if (grain_ == Grain::Display) return body_;

        for (int corner = 0; corner < 4; ++corner) AddWheel(corner);
        FindLamps();
        if (grain_ == Grain::Traffic) {
            AddFarVersion();
        } else {
            FindBodywork();
            FindCabin();
        }
        return body_;
    }

private:
    // Takes the full name, with parent and slash if nested. It must exist at this grain, because
    // the search result is dereferenced directly.
    const CarPartMesh& Part(std::string_view name) const {
        return *std::ranges::find(parts_, name, &CarPartMesh::name);
    }

    CarHinge Hinge(std::string_view name) const {
        const CarJoint& joint = Part(name).joint;
        return {root_.FindChild(name), joint.axis, joint.travel};
    }

    // For a name like A/B the object B goes below A, so A has to come earlier in the parts. Pivots
    // are in the car's space and the parent's inverse converts them: with unrotated pivots at z
    // 0.9 and 0.2, the child is placed at z -0.7.
    void Place(const CarPartMesh& part) {
        // Without a slash this is npos: the first substr then returns the whole name, and npos + 1
        // wraps to 0, so the second does too.
        const size_t slash = part.name.find('/');
        const bool nested = slash != std::string::npos;
        const std::string parent = part.name.substr(0, slash);
        const Pose pose = nested ? Part(parent).joint.pivot.Inverse() * part.joint.pivot : part.joint.pivot;
        SceneObject& object = (nested ? *root_.FindChild(parent) : root_)
                                  .AddChild(part.name.substr(slash + 1), pose.position, pose.rotation);

        MeshRenderer& renderer =
            MeshRenderer::AddTo(object, part.mesh, part.isLamp ? std::vector{CarMaterial(Finish::Gloss)} : materials_);
        // For a part that is not nested, parent is its own name, so the comparison leaves out the
        // cabin itself.
        renderer.castShadows = !part.isLamp && !nested && parent != Names::kCabin;
        // Lamps are ruled out first because slot 0 of their single material is not paint. A part
        // with no triangles in the paint slot is not listed.
        if (!part.isLamp && !part.mesh->Data().submeshes.at(kCarPaintIndex).empty())
            body_.paintRenderers.push_back(renderer);
    }

    /// The characters, which differ from car to car, on each plate's carrier: in a display car all is one body.
    void AddNumberPlates() {
        auto& plate = root_.Add<NumberPlate>();
        for (const PlateSpot& spot : PlateSpots(surface_, model_.shape)) {
            // In the player's car the number hangs on the part that carries it and moves with that
            // part, so its pose is converted from the car's space. The shell takes the pose
            // unchanged, which holds while it sits at the car's origin.
            const bool apart = grain_ == Grain::Player;
            const Pose pose = apart ? Part(spot.part).joint.pivot.Inverse() * spot.pose : spot.pose;
            SceneObject& object = root_.FindChild(apart ? spot.part : Names::kShell)
                                      ->AddChild("Plate Number", pose.position, pose.rotation);
            MeshRenderer& renderer =
                MeshRenderer::AddTo(object, NumberPlate::MeshFor(NumberPlate::kUnnumbered), materials_);
            renderer.castShadows = false;
            renderer.maxDistance = kPlateDistance;
            plate.plates.push_back(renderer);
        }
    }

    void Measure() {
        const CabinLayout cabin(surface_);
        body_.paint = materials_[kCarPaintIndex];
        body_.colliders = BodyColliders(surface_);
        body_.mounts = BodyMounts(surface_);
        body_.driverEye = cabin.eye;
        body_.driverHip = cabin.hip;
        body_.wheelRadius = model_.shape.wheelRadius;
        body_.wheelWidth = model_.shape.wheelWidth;
        for (int corner = 0; corner < 4; ++corner) {
            // WheelCenter gives the right-hand wheel, and x is negated for the left. Corner 2, for
            // instance, is not below 2, so it is at the rear, and it is even, so it is on the
            // left.
            const Vec3 right = surface_.WheelCenter(corner < 2 ? CarEnd::Front : CarEnd::Rear);
            body_.wheels[corner].center = right * Vec3(corner % 2 ? 1 : -1, 1, 1);
        }
    }

    void AddWheel(int corner) {
        CarWheel& wheel = body_.wheels[corner];
        const auto add = [&](const char* name) -> SceneObject& {
            return root_.AddChild(std::string(name) + " " + Names::kCorners[corner], wheel.center);
        };
        // Parts face left; turning them over, unlike turning them round, keeps the caliper behind the axle.
        const Quat outwards = AngleAxis(wheel.center.x > 0 ? 180 : 0, kForward);
        wheel.object = add("Wheel");
        MeshRenderer::AddTo(wheel.object->AddChild("Rim", {}, outwards), WheelMesh(model_, model_.shape.rims, grain_),
                            materials_);
        if (grain_ != Grain::Player) return;

        // Disc and caliper hang on the car, not on the wheel's object, so the caliper does not
        // spin with it.
        SceneObject& disc = add("Brake Disc");
        wheel.caliper = add("Caliper");
        wheel.brakeDisc = MeshRenderer::AddTo(disc.AddChild("Disc", {}, outwards), BrakeDiscMesh(model_),
                                              {CarMaterial(Finish::Gloss)});
        wheel.brakeDisc->castShadows = false;
        MeshRenderer::AddTo(wheel.caliper->AddChild("Pads", {}, outwards), CaliperMesh(model_), materials_)
            .castShadows = false;
    }

    void AddFarVersion() {
        MeshRenderer& far =
            MeshRenderer::AddTo(root_.AddChild("Far Body"), CarMeshes(model_, Grain::Far).front().mesh, materials_);
        // The near renderers end at this same distance, and both versions measure from the root,
        // so shell and wheels change over together. The lamps are not among them.
        far.minDistance = kFarDistance;
        far.distanceAnchor = root_;
        body_.paintRenderers.push_back(far);

        std::vector near{body_.shell};
        for (const CarWheel& wheel : body_.wheels) near.push_back(wheel.object->Child(0).Get<MeshRenderer>());
        for (const Ref<MeshRenderer> renderer : near) {
            renderer->maxDistance = kFarDistance;
            renderer->distanceAnchor = root_;
        }
    }

    void FindLamps() {
        const auto lamp = [this](const char* name, Color glow) {
            return CarLamp{root_.FindChild(name)->Get<MeshRenderer>(), glow, Part(name).beams};
        };
        constexpr Color kAmber{1.3f, 0.42f, 0.08f};
        body_.lamps = {lamp(Names::kHeadLamps, {1.5f, 1.45f, 1.3f}), lamp(Names::kTailLamps, {1.2f, 0.06f, 0.02f}),
                       lamp(Names::kReverseLamps, {1.3f, 1.3f, 1.3f}), lamp(Names::kLeftIndicators, kAmber),
                       lamp(Names::kRightIndicators, kAmber)};
    }

    // Even indices are left doors and index / 2 is the row. The edges run from front to back, so
    // with edges at 0.9, -0.2 and -1.0, door 3 is the right rear one, from -0.2 to -1.0.
    CarDoor Door(int index) const {
        const bool left = index % 2 == 0;
        const float side = left ? -1 : 1;
        const std::vector<float>& edges = model_.shape.doorEdgesZ;
        const float length = edges[index / 2] - edges[index / 2 + 1];
        const float height = model_.shape.beltHeight - model_.shape.sillHeight;
        // The pane stops above the door's lower edge, which rises over a wheel.
        const auto lowerEdge = [this](float z) {
            return std::max(model_.shape.sillHeight + 0.2f, surface_.ArchY(z, 0.08f));
        };
        // The lower edge is taken at both ends of the door and the higher one counts. With the
        // belt at 0.95 and lower edges at 0.45 and 0.60 the room is 0.35, so a pane 0.42 high goes
        // down by 0.35 and 0.07 still shows.
        const float room =
            model_.shape.beltHeight - std::max(lowerEdge(edges[index / 2]), lowerEdge(edges[index / 2 + 1]));
        const float paneHeight = Part(Names::DoorWindow(index)).mesh->LocalBounds().Size().y;
        // The hinge is at the door's front edge, hence the collider's centre half a length behind
        // it. A door 1.1 long gets a box of 1.02, short by 0.04 at each end.
        return {
            .hinge = Hinge(Names::Door(index)),
            .left = left,
            .collider = {{-0.06f * side, 0.06f * height, -length / 2}, {0.1f, 0.74f * height, length - 0.08f}},
            .handle = root_.FindChild(Names::DoorHandle(index)),
            .window = root_.FindChild(Names::DoorWindow(index)),
            .windowTravel = {0.035f * side, -std::min(paneHeight, room), 0},
            .mirror = index < 2 ? Hinge(Names::DoorMirror(index)) : CarHinge(),
            .standingSpot = {side * (model_.shape.width / 2 + 0.55f), 0, edges[index / 2 + 1] - 0.3f},
        };
    }

    void FindBodywork() {
        // Two edges bound one row, so two edges give two doors and three give four.
        const int doorCount = 2 * (static_cast<int>(model_.shape.doorEdgesZ.size()) - 1);
        for (int index = 0; index < doorCount; ++index) body_.doors.push_back(Door(index));
        const auto bumper = [this](const char* name) {
            return CarBumper{root_.FindChild(name), BoxAround(*Part(name).mesh)};
        };
        body_.frontBumper = bumper(Names::kFrontBumper);
        body_.rearBumper = bumper(Names::kRearBumper);
        body_.bootLid = Hinge(Names::kBootLid);
        for (const char* name : Names::kWipers) body_.wipers.push_back(Hinge(name));
    }

    void FindCabin() {
        body_.cabin = {
            .driverSeat = root_.FindChild(Names::kDriverSeat),
            .steeringWheel = Hinge(Names::kSteeringWheel),
            .speedNeedle = Hinge(Names::kSpeedNeedle),
            .revNeedle = Hinge(Names::kRevNeedle),
            .fuelNeedle = Hinge(Names::kFuelNeedle),
            .throttlePedal = Hinge(Names::kThrottlePedal),
            .brakePedal = Hinge(Names::kBrakePedal),
            .clutchPedal = Hinge(Names::kClutchPedal),
            .indicatorStalk = Hinge(Names::kIndicatorStalk),
            .wiperStalk = Hinge(Names::kWiperStalk),
            .upPaddle = Hinge(Names::kUpPaddle),
            .downPaddle = Hinge(Names::kDownPaddle),
            .gearLever = Hinge(Names::kGearLever),
            .handbrake = Hinge(Names::kHandbrake),
            .rearViewMirror = root_.FindChild(Names::kRearViewMirror),
        };
    }

    SceneObject& root_;
    const CarModel& model_;
    const Grain grain_;
    const BodySurface surface_;
    const CarPartMeshes& parts_;
    const std::vector<std::shared_ptr<Material>> materials_;
    CarBody body_;
};

}  // namespace

CarBody BuildCarBody(SceneObject& root, const CarModel& model, CarDetail detail) {
    CarBody body = Assembly(root, model, GrainOf(detail)).Build();
    const CarShape& shape = model.shape;
    // The origin is midway between the axles, which need not be the middle of the body. With the
    // front at 2.0 and a length of 4.4, the shadow's centre is at -0.2.
    SceneObject& shadow = root.AddChild("Shadow", kForward * (shape.FrontZ() - shape.length / 2));
    shadow.Add<ContactShadow>().size = Vec2(shape.width, shape.length) + 0.9f;
    return body;
}

MeshRenderer& BuildCarWheel(SceneObject& object, const CarModel& model, RimStyle style) {
    return MeshRenderer::AddTo(object, WheelMesh(model, style, Grain::Player), CarMaterials(model));
}
