#pragma once

#include "content/sounds/signal.h"

/// How each sound is made. A `variant` counts from 1. Their levels are balanced against an engine's.
namespace Recipes {

// drivetrain_recipes.cpp
Signal EngineStart();
Signal GearChange(int variant);
Signal ReverseWhine();
Signal TurboWhistle();
Signal BlowOff(int variant);
Signal NitrousHiss();
Signal ExhaustPops(int variant);

// road_recipes.cpp
Signal Wind();
Signal BrakeSqueal();
Signal SkidOnAsphalt();
Signal SkidOnGrass();
Signal SkidOnDirt();
Signal SkidOnSand();
Signal TyreDeflating();
Signal TyreInflating();
Signal FlatTyre();
Signal Bump();
Signal Crash(int variant);

// cabin_recipes.cpp
Signal DoorOpening();
Signal DoorClosing();
Signal WindowMotor();
Signal MirrorMotor();
Signal Wipers();
Signal StalkClick();
Signal IndicatorRelay();
Signal Siren();
Signal Hydraulics();

// world_recipes.cpp
Signal StepOnAsphalt(int variant);
Signal StepOnPavement(int variant);
Signal StepOnGrass(int variant);
Signal StepOnDirt(int variant);
Signal StepOnSand(int variant);
Signal StreetAmbience();
Signal ParkAmbience();
Signal HarbourAmbience();
Signal NightAmbience();
Signal Rain();
Signal RainOnCar();

// interface_recipes.cpp
Signal ButtonClick();
Signal PurchaseChime();

}  // namespace Recipes
