/*
 * Declares the one call that fills a root object with the highway.
 */
#pragma once

class SceneObject;

namespace Highway {

void BuildScene(SceneObject& root);

}  // namespace Highway
