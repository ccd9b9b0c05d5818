#pragma once

class SceneObject;

/// The developers' scene: flat asphalt for 4 km all round the player, who sits in the reference car facing +z.
/// Everything there is to run into stands behind z = -300.
void BuildProvingGround(SceneObject& root);
