#pragma once

#include "app/command_line.h"
#include "engine/platform/window.h"

class GameRun;
class Registry;

/// The options that every program which runs the game has.
struct LaunchOptions {
    std::string saveDirectory;
    std::string scene;  ///< Empty for the one that the boot scene chooses.
    WindowSettings window{.title = "Forecourt"};
    bool touch = false;

    void AddTo(CommandLine& commandLine, const Registry& registry);
};

/// Starts a run whose save file is open. Its first frame is the boot scene's, and ends by loading the game scene.
void Launch(GameRun& run, const LaunchOptions& options);
