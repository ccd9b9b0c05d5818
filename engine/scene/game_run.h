#pragma once

#include "engine/scene/registry.h"

/// One run of the game, from start-up to quit. Only one exists at a time, and nothing of it is left afterwards.
/// Between constructing and starting it, the host opens the save file, seeds the random source and so on.
class GameRun {
public:
    explicit GameRun(Registry registry = {});
    /// Quits: every component is disabled and destroyed, and the save is committed.
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    /// Runs the start-up hooks around loading the first scene, if there is one.
    void Start();

    /// Runs one frame, for which that much real time has passed.
    void Frame(double realSeconds);
};
