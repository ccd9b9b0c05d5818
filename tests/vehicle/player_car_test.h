#pragma once

#include "content/cars/drivable_car.h"
#include "engine/physics/collider.h"
#include "tests/vehicle/car_test.h"

/// A fully fitted saloon, parked at the origin on asphalt.
class PlayerCarTest : public VehicleTest {
protected:
    PlayerCarTest() {
        AddGround();
        car = AddPlayerCar({});
        RunFor(0.3);
    }

    static Zolt_CarController& AddPlayerCar(Vec3 position) {
        const auto build = [position](SceneObject& root) {
            root.SetLocalPosition(position);
            BuildPlayerCar(root, FindCarModel("saloon"), "test-car");
        };
        return *SceneObject::Assemble("Saloon", build).Get<Zolt_CarController>();
    }

    /// 3 m high and 8 m long, beside the car, with its near face that far to the right of the origin.
    static void AddWall(float faceX) {
        SceneObject::Assemble("Wall", [faceX](SceneObject& object) {
            object.SetLocalPosition({faceX + Sign(faceX) * 0.15f, 1.5f, 0});
            object.Add<BoxCollider>().SetSize({0.3f, 3, 8});
        });
    }

    Ref<Zolt_CarController> car;
};
