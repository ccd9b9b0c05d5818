#pragma once

class SceneObject;

namespace City {

void BuildScene(SceneObject& root);

}  // namespace City
