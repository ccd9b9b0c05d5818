/*
 * Builds the instruments, a round dial between two wings, and moves them aside in the cabin view.
 * AddInstrumentCluster makes one Zolt_UI_Instruments, and the dial and wings each store in it the
 * gauges and texts they create; the warning symbols carry their own Zolt_UI_TellTale instead. On
 * each frame CabinViewShift eases its share towards 1 or 0 by the camera mode, and Aside turns the
 * current layout into the offset that this share scales. The offset is measured from the parent
 * region, which does not move, so the shift never feeds back into itself.
 */
#include "content/hud/instrument_cluster.h"

#include <algorithm>

#include "content/ui/ui_kit.h"
#include "engine/core/time.h"
#include "vehicle/camera/vehicle_camera.h"
#include "vehicle/core/scene_manager.h"
#include "vehicle/core/settings.h"
#include "vehicle/ui/instruments.h"

using namespace Theme;
using namespace UiKit;

namespace {

using Signal = Zolt_UI_TellTale::Signal;

constexpr float kDialSize = 140;
constexpr float kDialSweep = 260;
constexpr Vec2 kWingSize{124, 66};
// The dial's radius is 70 and a wing's inner edge is at 134 - 62 = 72, which leaves 2 units
// between them. Change the dial or wing size and this has to follow.
constexpr float kWingX = 134;
constexpr float kUpperRow = 14;
constexpr float kLowerRow = -15;
constexpr float kSymbolPitch = 37;
constexpr Color kUnlit = kWhite.WithAlpha(0.24f);

// Places a widget by its centre and returns it with its own type, so that calls can be nested
// while a part is being built.
template <class Widget>
Widget& At(Widget& widget, Vec2 position) {
    RectOf(widget).Place(Anchor::kCenter, position);
    return widget;
}

SceneObject& AddPane(SceneObject& parent, std::string name, Vec2 size, float x, float cornerRadius) {
    SceneObject& pane = Box(parent, std::move(name), size);
    RectOf(pane).Place(Anchor::kBottom, {x, 0});
    AddGlass(pane, cornerRadius);
    return pane;
}

// Also renames the object after its signal, so the names given when the symbols are made do not
// last. The default dark colour leaves an unlit symbol faintly visible.
void MakeTellTale(SceneObject& symbol, Signal signal, Color lit, Color dark = kUnlit) {
    symbol.SetName(Value::Of(signal).ToString());
    auto& tellTale = symbol.Add<Zolt_UI_TellTale>();
    tellTale.signal = signal;
    tellTale.litColor = lit;
    tellTale.darkColor = dark;
}

/// A headlamp seen from the side, with rays that dip by that many degrees.
SceneObject& AddBeamSymbol(SceneObject& parent, Vec2 position, float dip) {
    SceneObject& symbol = At(Box(parent, "Beam", {24, 16}), position);
    UiImage& lamp = At(Block(symbol, "Lamp", {22, 15}, kWhite, kFullyRound), {0, 0});
    // Only half of the rounded block is drawn, which leaves a lamp with one flat side; the rays
    // lie to the left of the centre.
    lamp.fillMethod = FillMethod::Horizontal;
    lamp.fillReversed = true;
    lamp.fillAmount = 0.5f;
    for (const float y : {-5.0f, 0.0f, 5.0f}) {
        // Tilted rays are also lowered a little: a dip of 20 moves them down by 1, to -6, -1 and
        // 4.
        At(Block(symbol, "Ray", {9, 2}, kWhite, 1), {-7, y - dip / 20}).Owner().SetLocalEulerAngles({0, 0, dip});
    }
    return symbol;
}

void AddTicks(SceneObject& dial) {
    constexpr int kLast = 14;
    constexpr int kFirstRed = 12;
    for (int tick = 0; tick <= kLast; ++tick) {
        // The sweep is spread evenly about the top: tick 0 is turned by 130 degrees, tick 7 by 0
        // and tick 14 by -130. The cast keeps the division from being done in whole numbers.
        const Quat turn = AngleAxis(kDialSweep * (0.5f - static_cast<float>(tick) / kLast), kForward);
        const float length = tick % 2 ? 3 : 6;
        const Color color = tick >= kFirstRed ? kDanger : kWhite.WithAlpha(tick % 2 ? 0.3f : 0.6f);
        // Half the length is taken off so that long and short ticks end on the same circle, 52
        // from the centre: a long one is centred at 49, a short one at 50.5.
        const Vec3 position = turn * kUp * (kDialSize / 2 - 18 - length / 2);
        At(Block(dial, "Tick", {1.6f, length}, color), Vec2(position)).Owner().SetLocalRotation(turn);
    }
}

void AddDial(SceneObject& cluster, Zolt_UI_Instruments& instruments) {
    SceneObject& dial = AddPane(cluster, "Dial", Vec2(kDialSize), 0, kFullyRound);
    // The ring takes the same sweep as the ticks, so the two must change together for the revs to
    // read true.
    instruments.revGauge = ProgressRing(dial, "Revs", kDialSize - 14, 7, kAccent, kDialSweep);
    instruments.revGauge->fillAmount = 0;
    AddTicks(dial);
    instruments.speedText = At(Readout(dial, "Speed", {40, kDisplay.weight}), {0, 5});
    instruments.speedText->tabularDigits = true;
    At(Label(dial, "vehicle.kmh", {12, kCaption.weight, kTextMuted}), {0, -22});

    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& arrow = At(Icon(dial, "forward", 24), {side * 16, -48}).Owner();
        // Both sides use the same arrow icon; the left one is turned half round.
        arrow.SetLocalEulerAngles({0, 0, side < 0 ? 180 : 0});
        MakeTellTale(arrow, side < 0 ? Signal::LeftIndicator : Signal::RightIndicator, kMoney);
    }
}

void AddFuelWing(SceneObject& cluster, Zolt_UI_Instruments& instruments) {
    SceneObject& wing = AddPane(cluster, "Fuel Wing", kWingSize, -kWingX, kCardRadius);
    // The dark colour is the normal text colour, not the faint default, so the pump stays readable
    // as the gauge's label when fuel is not low.
    MakeTellTale(At(Icon(wing, "local_gas_station", 19), {-43, kUpperRow}).Owner(), Signal::LowFuel, kDanger, kText);
    instruments.fuelGauge = ProgressBar(wing, "Fuel", kInfo, {46, 7});
    // The gauge is only the part that fills, so its parent is moved to bring the whole bar along.
    At(*instruments.fuelGauge->Owner().Parent(), {-8, kUpperRow});
    instruments.fuelText = At(Readout(wing, "Fuel Share", {12, kStrong.weight}), {36, kUpperRow});

    MakeTellTale(AddBeamSymbol(wing, {-kSymbolPitch, kLowerRow}, 20), Signal::LowBeam, kMoney);
    MakeTellTale(AddBeamSymbol(wing, {0, kLowerRow}, 0), Signal::HighBeam, kInfo);
    SceneObject& handbrake =
        At(Label(wing, "vehicle.handbrake", {15, kDisplay.weight}), {kSymbolPitch, kLowerRow}).Owner();
    MakeTellTale(handbrake, Signal::Handbrake, kDanger);
}

void AddGearWing(SceneObject& cluster, Zolt_UI_Instruments& instruments) {
    SceneObject& wing = AddPane(cluster, "Gear Wing", kWingSize, kWingX, kCardRadius);
    At(Label(wing, "vehicle.gear", {12, kCaption.weight, kTextMuted}), {-14, kUpperRow - 1});
    instruments.gearText = At(Readout(wing, "Gear", {26, kDisplay.weight, kAccent}), {20, kUpperRow - 1});

    // The aids stand at -37, 0 and 37, the same columns as the lamps and handbrake in the other
    // wing.
    float x = -kSymbolPitch;
    for (const Signal aid : {Signal::ABS, Signal::ESP, Signal::TCS}) {
        Text& symbol = Readout(wing, "Aid", {12, kDisplay.weight}, Value::Of(aid).ToString());
        MakeTellTale(At(symbol, {x, kLowerRow}).Owner(), aid, kAccent);
        x += kSymbolPitch;
    }
}

// No active camera, or one that is disabled, counts as not being in the cabin, which brings the
// instruments back to the middle.
bool IsCabinView() {
    const Ref<Zolt_Camera> camera = Zolt_SceneManager::Instance()->activePlayerCamera;
    return camera && camera->IsActiveAndEnabled() && camera->cameraMode == Zolt_Camera::CameraMode::FPS;
}

bool ArePedalsShown() {
    const Ref<Zolt_Settings> settings = Zolt_Settings::Instance();
    return settings && settings->mobileControllerEnabled;
}

/// A child's rectangle in its parent's frame.
Rect RectInParent(SceneObject& object) {
    const RectTransform& rect = RectTransform::Of(object);
    // The local position is where the pivot lies in the parent, and the local rectangle is
    // measured from that pivot, so their sum is in the parent's frame. Rotation and scale are not
    // taken into account.
    const Vec2 pivot(object.LocalPosition());
    const Rect local = rect.LocalRect();
    return {pivot + local.min, pivot + local.max};
}

}  // namespace

Vec2 CabinViewShift::Aside(SceneObject& region, SceneObject& canvas) const {
    // With a canvas 1280 wide, a region 400 wide and a margin of 16, the room is 640 - 200 - 16 =
    // 424. On a narrow canvas it can be negative, which is treated as no room.
    const float room = RectTransform::Of(canvas).Size().x / 2 - RectTransform::Of(region).Size().x / 2 - margin;
    if (!ArePedalsShown() || !pedals || !sideButtons) return {std::max(room, 0.0f), 0};
    const Rect own = RectInParent(region);
    const float lift = RectInParent(*pedals).max.y + margin - own.min.y;
    const float clear = RectInParent(*sideButtons).min.x - margin - own.max.x;
    // The upper bound is kept from going below zero because std::clamp needs its bounds in order.
    // With the side buttons' left edge at 540 and the region's right edge at 200, the shift is 540
    // - 16 - 200 = 324.
    return {std::clamp(clear, 0.0f, std::max(room, 0.0f)), std::max(lift, 0.0f)};
}

void CabinViewShift::OnFrame() {
    constexpr float kRate = 8;  // Per second.
    // A full change takes an eighth of a second. Turning back half way starts from the current
    // share, so nothing jumps.
    share = MoveTowards(share, IsCabinView() ? 1.0f : 0.0f, kRate * Time::RealDelta());
    const Ref<SceneObject> region = Owner().Parent();
    const Ref<SceneObject> canvas = region ? region->Parent() : nullptr;
    if (!canvas) return;
    // Eases both ends of the move: a share of 0.25 gives about 0.16, and 0.5 gives 0.5.
    const float eased = share * share * (3 - 2 * share);
    RectTransform::Of(Owner()).SetAnchoredPosition(Aside(*region, *canvas) * eased);
}

SceneObject& AddInstrumentCluster(SceneObject& region, SceneObject& pedals, SceneObject& sideButtons) {
    SceneObject& cluster = Cover(region, "Instruments");
    cluster.Add<CanvasGroup>().blocksPointer = false;  // A drag that starts here turns the camera.
    auto& shift = cluster.Add<CabinViewShift>();
    shift.pedals = pedals;
    shift.sideButtons = sideButtons;
    auto& instruments = cluster.Add<Zolt_UI_Instruments>();
    // The ring and the fuel bar are built with these same accent and info colours, so keep the two
    // places in step.
    instruments.revColor = kAccent;
    instruments.fuelColor = kInfo;
    instruments.warningColor = kDanger;
    AddFuelWing(cluster, instruments);
    AddGearWing(cluster, instruments);
    AddDial(cluster, instruments);
    return cluster;
}
