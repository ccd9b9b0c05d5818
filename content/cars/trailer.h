#pragma once

class SceneObject;

/// Makes `root`, which must not be active yet, a parked box trailer that any player car can tow.
void BuildTrailer(SceneObject& root);
