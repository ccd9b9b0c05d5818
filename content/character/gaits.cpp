/*
 * Builds the animations of the standing figure from cosine waves and joins them into a state
 * machine driven by speed. Wave makes a curve, Turning puts curves on a joint, and Idle and
 * Striding collect these into looping clips; walk and run are the same clip with other numbers.
 * FigureGaits then links the clips with transitions from Above and Below. The clips find their
 * joints by the paths in Figure, and turns about x are positive backwards.
 */
#include "content/character/gaits.h"

#include "content/character/figure.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/resources.h"
#include "game/player/gait_animation.h"

namespace {

constexpr float kWalkingFrom = 0.25f;  // m/s.
constexpr float kRunningFrom = 4;
// Keeps the gait from flickering at a threshold: walking starts above 0.35 m/s and stops below
// 0.15, and running starts above 4.1 and stops below 3.9.
constexpr float kHysteresis = 0.1f;
constexpr float kArmSpread = 7;  // Degrees, so that the hands clear the hips.

/// One cycle is a step with each foot. Angles are degrees either way.
struct Gait {
    float cycleMetres;
    float thighSwing;
    float thighLift;
    float kneeBend;
    float armSwing;
    float elbowBend;
    float lean;
    float twist;
    float bounce;  ///< Metres. Positive rises over the standing leg, and negative in mid-stride.
};

constexpr Gait kWalk{.cycleMetres = 2.3f,
                     .thighSwing = 32,
                     .thighLift = 10,
                     .kneeBend = 58,
                     .armSwing = 30,
                     .elbowBend = 26,
                     .lean = 3,
                     .twist = 6,
                     .bounce = 0.026f};
constexpr Gait kRun{.cycleMetres = 4,
                    .thighSwing = 46,
                    .thighLift = 20,
                    .kneeBend = 105,
                    .armSwing = 48,
                    .elbowBend = 82,
                    .lean = 12,
                    .twist = 11,
                    .bounce = -0.03f};

/// `mean` + `amplitude` × a cosine of that many periods, which peaks at `peakAt`.
Curve Wave(float mean, float amplitude = 0, float peakAt = 0, int periods = 1) {
    // A key at each quarter of a period, and one more at the end. As the periods are whole, the
    // last key equals the first and the loop has no jump. Time runs from 0 to 1 whatever the
    // clip's length.
    const int keys = 4 * periods;
    const float rate = 2 * kPi * static_cast<float>(periods);
    Curve curve;
    for (int i = 0; i <= keys; ++i) {
        const float time = static_cast<float>(i) / static_cast<float>(keys);
        const float phase = rate * (time - peakAt);
        // The cosine's own derivative, so that the few keys still give a smooth wave.
        const float slope = -amplitude * rate * std::sin(phase);
        curve.keys.push_back({time, mean + amplitude * std::cos(phase), slope, slope});
    }
    return curve;
}

AnimationTrack Turning(std::string path, Curve x, Curve y = {}, Curve z = {}) {
    return {.path = std::move(path), .eulerAngles = {std::move(x), std::move(y), std::move(z)}};
}

// Slow breathing: the chest rises 5 mm and leans back 1° once a cycle, and the head looks 5° to
// either side.
AnimationClip Idle() {
    AnimationClip clip{.length = 4, .loop = true};
    clip.tracks.push_back({.path = Figure::kChest, .offset = {Curve(), Wave(0, 0.005f)}, .eulerAngles = {Wave(0, -1)}});
    clip.tracks.push_back(Turning(Figure::kHead, Wave(1, 1), Wave(0, 5, 0.25f)));
    for (const float side : {-1.0f, 1.0f}) {
        clip.tracks.push_back(Turning(Figure::Arm(side), Wave(3, 1.5f), {}, Wave(side * kArmSpread, side)));
        clip.tracks.push_back(Turning(Figure::Forearm(side), Wave(-14, 2)));
        clip.tracks.push_back(Turning(Figure::Thigh(side), {}, Wave(side * 7), Wave(side * 2)));
    }
    return clip;
}

/// Its length is in metres, as it is played at the character's speed: the feet keep pace with the ground.
AnimationClip Striding(const Gait& gait) {
    // Played at 3 m/s, the walk's 2.3 m take 0.77 s, in which each foot steps once.
    AnimationClip clip{.length = gait.cycleMetres, .loop = true};
    // Two periods, one for each step. The mean is lowered by the amplitude, so the hips move
    // between their rest height and twice the bounce below it, 0 to -0.052 m in the walk, and
    // never lift the feet by rising.
    clip.tracks.push_back({.path = Figure::kHips,
                           .offset = {Curve(), Wave(-std::abs(gait.bounce), gait.bounce, 0.25f, 2)},
                           .eulerAngles = {Curve(), Wave(0, gait.twist / 2)}});
    clip.tracks.push_back(Turning(Figure::kChest, Wave(gait.lean), Wave(0, -1.5f * gait.twist)));
    // The turns about y cancel out down the tree: hips 3°, chest -9° and head 6° in the walk, so
    // the shoulders swing against the hips while the face stays forward. They have to peak
    // together for that.
    clip.tracks.push_back(Turning(Figure::kHead, Wave(-gait.lean / 2), Wave(0, gait.twist)));
    for (const float side : {-1.0f, 1.0f}) {
        // The legs are half a cycle apart, and the other waves of a side are timed from this.
        const float back = side > 0 ? 0 : 0.5f;  // When this side's leg is furthest back.
        clip.tracks.push_back(Turning(Figure::Thigh(side), Wave(-gait.thighLift, gait.thighSwing, back)));
        // From 3° to 61° in the walk. The extra 3° keep the knee from ever bending the wrong way,
        // and the peak comes after the leg has started forward, to lift the foot.
        clip.tracks.push_back(
            Turning(Figure::Shin(side), Wave(gait.kneeBend / 2 + 3, gait.kneeBend / 2, back + 0.19f)));
        clip.tracks.push_back(Turning(Figure::Foot(side), Wave(-2, 10, back + 0.08f)));
        // The negative amplitude brings the arm forward while the leg on the same side is back.
        clip.tracks.push_back(
            Turning(Figure::Arm(side), Wave(gait.lean / 2, -gait.armSwing, back), {}, Wave(side * kArmSpread)));
        // The elbow bends most, 38° in the walk, when the arm is furthest forward.
        clip.tracks.push_back(Turning(Figure::Forearm(side), Wave(-gait.elbowBend, -12, back)));
    }
    return clip;
}

AnimatorTransition Above(float speed, std::string to) {
    return {std::move(to), GaitAnimation::kSpeedParameter, true, speed + kHysteresis};
}

AnimatorTransition Below(float speed, std::string to) {
    return {std::move(to), GaitAnimation::kSpeedParameter, false, speed - kHysteresis};
}

}  // namespace

std::shared_ptr<AnimatorController> FigureGaits() {
    return Resources::Shared("Figure/Gaits", [] {
        const std::string speed = GaitAnimation::kSpeedParameter;
        // The names in the transitions have to match the states'. Walk and Run also name the speed
        // as what sets their pace; Idle doesn't, so it runs at its own.
        const AnimatorLayer layer{
            "Base",
            {{"Idle", Idle(), {Above(kWalkingFrom, "Walk")}},
             {"Walk", Striding(kWalk), {Below(kWalkingFrom, "Idle"), Above(kRunningFrom, "Run")}, speed},
             {"Run", Striding(kRun), {Below(kRunningFrom, "Walk")}, speed}}};
        return std::make_shared<AnimatorController>(AnimatorController{{{speed, 0.0f}}, {layer}});
    });
}
