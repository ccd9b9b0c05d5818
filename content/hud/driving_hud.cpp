#include "content/hud/driving_hud.h"

#include "content/hud/instrument_cluster.h"
#include "content/ui/hud_layout.h"
#include "content/ui/ui_kit.h"
#include "vehicle/ui/informer.h"
#include "vehicle/ui/ui_manager.h"

using namespace Theme;
using namespace UiKit;

namespace {

constexpr float kMessageHeight = 40;

/// In a slot that the manager shows while driving, which leaves the button itself for others to hide.
Button& AddAction(const HudLayout& hud, Zolt_UIManager& manager, const std::string& name, std::string_view icon,
                  const char* method) {
    SceneObject& slot = Box(hud.actions, name + " Slot", Vec2(kRoundButtonSize));
    manager.drivingOnly.emplace_back(slot);
    Button& button = IconButton(slot, name, icon);
    button.onClick.Bind(manager, method);
    return button;
}

/// In the corner that the on-screen pedals take when a touch screen is in use, which is when the hint is not: clear
/// of the car, which the camera puts just above the instruments.
SceneObject& AddKeysHint(SceneObject& corner) {
    constexpr KeyUse kKeys[] = {
        {"WASD", "vehicle.hint.drive"}, {"C", "vehicle.hint.camera"}, {"Enter", "vehicle.hint.get_out"}};
    SceneObject& hint = KeysCard(corner, "Driving Keys", kKeys);
    RectOf(hint).Place(Anchor::kBottomLeft);
    return hint;
}

/// Under the cabin drawer, whose buttons say some of these, and clear of the car and of the road ahead.
void AddInformer(SceneObject& host, SceneObject& column) {
    SceneObject& toast = Pill(column, "Informer", kMessageHeight);
    Icon(toast, "info", 20, kAccent);
    toast.SetActive(false);
    auto& informer = host.Add<Zolt_UI_Informer>();
    informer.informerText = Readout(toast, "Text");
    informer.toast = toast.Add<CanvasGroup>();
    informer.toast->blocksPointer = false;
}

}  // namespace

void AddDrivingHud(const HudLayout& hud) {
    auto& manager = hud.canvas.Add<Zolt_UIManager>();
    manager.drivingOnly.emplace_back(AddInstrumentCluster(hud.instruments, hud.rightControls, hud.actions));
    manager.carGetInButton = AddAction(hud, manager, "Get Out Button", "directions_walk", "GetOut");
    manager.cameraButton = AddAction(hud, manager, "Camera Button", "videocam", "ChangeCamera");
    for (const Ref<SceneObject> piece : manager.drivingOnly) piece->SetActive(false);
    AddInformer(hud.canvas, hud.drawer);
    manager.keysHint = AddKeysHint(hud.keysHints);
}
