#include "app/game_registry.h"

#include "foundation/register.h"

Registry MakeGameRegistry() {
    Registry registry;
    RegisterFoundation(registry);
    return registry;
}
