#pragma once

class Registry;

/// Getting in and out of cars, with the doors that it takes.
void RegisterEnterExit(Registry& registry);
