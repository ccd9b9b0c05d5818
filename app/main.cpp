#include "app/game_registry.h"
#include "engine/scene/game_run.h"

int main() {
    GameRun run(MakeGameRegistry());
    run.Start();
}
