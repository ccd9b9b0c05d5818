/*
 * Builds one Registry by passing it through the modules' register functions in turn, from the
 * engine's to the game's content, which comes last. Each call makes a new one that the caller
 * owns, so a caller may change it before starting a run.
 */
#include "app/game_registry.h"

#include "content/register.h"
#include "content/sounds/register.h"
#include "economy/register.h"
#include "engine/character/register.h"
#include "engine/physics/register.h"
#include "engine/render/register.h"
#include "engine/ui/ui.h"
#include "engine/weather/register.h"
#include "foundation/register.h"
#include "game/register.h"
#include "minimap/register.h"
#include "monetization/register.h"
#include "vehicle/register.h"

Registry MakeGameRegistry() {
    Registry registry;
    RegisterPhysics(registry);
    RegisterCharacter(registry);
    RegisterUi(registry);
    RegisterRender(registry);
    RegisterWeather(registry);
    RegisterFoundation(registry);
    RegisterEconomy(registry);
    RegisterVehicle(registry);
    RegisterMonetization(registry);
    RegisterMinimap(registry);
    RegisterGame(registry);
    RegisterSounds(registry);
    RegisterContent(registry);
    return registry;
}
