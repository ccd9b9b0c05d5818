/*
 * Carries the demo menu from scene to scene and shows the parts that suit the scene being loaded.
 * LoadScene puts up the loading object, and the handler added in OnCreate takes it down once a
 * scene has loaded.
 */
#include "vehicle/demo/demo_aio.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "vehicle/demo/demo_assets.h"

namespace {

void Show(Ref<SceneObject> object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void Zolt_DemoAIO::OnCreate() {
    // Coming back to the menu's scene creates a second menu beside the one carried along, so the
    // older one goes and the newer takes its place.
    if (instance_) instance_->Owner().Destroy();
    instance_ = this;
    Scenes::OnLoaded().Add(this, [this] { Show(loading, false); });
}

void Zolt_DemoAIO::LoadScene(const std::string& sceneName) {
    Scenes::Load(sceneName);  // First, so that a wrong name leaves the menu as it is.
    Owner().KeepAcrossScenes();
    const bool isMenu = sceneName == Zolt_DemoScenes::Instance()->path_city_AIO;
    Show(loading, true);
    // The menu's own scene gets the content and credits, and every other scene gets the way back
    // instead.
    Show(content, isMenu);
    Show(back, !isMenu);
    Show(credits, isMenu);
}

void Zolt_DemoAIO::Describe(TypeBuilder<Zolt_DemoAIO>& type) {
    using Self = Zolt_DemoAIO;
    type.Static("Instance", &Self::Instance)
        .Field("content", &Self::content)
        .Field("loading", &Self::loading)
        .Field("credits", &Self::credits)
        .Field("back", &Self::back)
        .Field("enterExitButtons", &Self::enterExitButtons)
        .Field("networkButtons", &Self::networkButtons)
        .Field("enterExitInfo", &Self::enterExitInfo)
        .Field("networkInfo", &Self::networkInfo)
        .Method("LoadScene", &Self::LoadScene);
}
