/*
 * Advances every layer's state machine each frame, then lays the layers over one another and
 * writes the result to the bones. Animate drives it: TakeTransition picks the state, Play samples
 * its clip into the layer's motions, and PoseBones adds those to the rest poses that OnCreate
 * recorded. Motions are offsets from rest, so they do not build up from frame to frame. The
 * atRest_ flag skips the whole pass once nothing moves, so a change that affects the pose must
 * clear it.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include "engine/scene/frame_phase.h"

namespace {

Pose Blend(const Pose& from, const Pose& to, float t) {
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t)};
}

Vec3 Evaluate(const std::array<Curve, 3>& curves, float progress) {
    return {curves[0].Evaluate(progress), curves[1].Evaluate(progress), curves[2].Evaluate(progress)};
}

Pose Sample(const AnimationClip& clip, std::string_view path, float progress) {
    const auto track = std::ranges::find(clip.tracks, path, &AnimationTrack::path);
    // A state need not animate every path that its layer knows. The empty pose means no offset, so
    // such a bone fades back to its rest.
    if (track == clip.tracks.end()) return {};
    return {Evaluate(track->offset, progress), FromEuler(Evaluate(track->eulerAngles, progress))};
}

// Returns the element itself, not a copy: GetLayerIndex subtracts addresses to get an index, and
// Enter keeps the address as the current state.
template <class T>
const T& Named(const std::vector<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::name);
    if (found == list.end()) throw std::invalid_argument(fmt::format("the animator has nothing named {}", name));
    return *found;
}

}  // namespace

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.ExecutionOrder(kEngineExecutionOrder)
        .Field("controller", &Animator::controller)
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Property("state", [](const Animator& animator) { return animator.CurrentState(); });
}

float Animator::GetFloat(std::string_view parameter) const {
    for (const auto* values : {&parameters_, &controller->parameters}) {
        if (const auto found = values->find(parameter); found != values->end()) return found->second;
    }
    throw std::invalid_argument(fmt::format("the animator has no parameter {}", parameter));
}

void Animator::SetFloat(std::string_view parameter, float value) {
    // GetFloat throws for an undeclared name before anything is stored, and an equal value leaves
    // a resting animator at rest.
    if (GetFloat(parameter) == value) return;
    parameters_[std::string(parameter)] = value;
    atRest_ = false;
}

int Animator::GetLayerIndex(std::string_view name) const {
    return static_cast<int>(&Named(controller->layers, name) - controller->layers.data());
}

void Animator::SetLayerWeight(int layer, float weight) {
    layers_.at(layer).weight = weight;
    atRest_ = false;
}

const std::string& Animator::CurrentState(int layer) const {
    const AnimatorState* state = layers_.empty() ? nullptr : layers_.at(layer).state;
    return (state ? *state : controller->layers.at(layer).states.front()).name;
}

void Animator::OnCreate() {
    if (!controller) throw std::logic_error("an animator needs a controller");
    for (const AnimatorLayer& layer : controller->layers) {
        LayerPlayback& playback = layers_.emplace_back(LayerPlayback{.weight = layer.weight});
        for (const AnimatorState& state : layer.states) {
            // Collects the paths of all states, not just the first, so that every bone has its
            // rest pose before playback moves it. The keys are views of the controller's strings.
            for (const AnimationTrack& track : state.clip.tracks) {
                SceneObject& object = track.path.empty() ? Owner() : *Owner().FindChild(track.path);
                bones_[track.path] = {object, object.LocalPose()};
                playback.motions[track.path] = {};
            }
        }
    }
}

void Animator::OnEnable() { OnFramePhase(FramePhase::Animate).Add(this, &Animator::Animate); }

void Animator::OnDisable() { OnFramePhase(FramePhase::Animate).Remove(this); }

void Animator::Animate() {
    // Rest is assumed here, and Play withdraws it while a clip runs or a fade is unfinished. The
    // frame in which everything ends still reaches PoseBones, so the last pose is written.
    if (std::exchange(atRest_, true)) return;
    for (int layer = 0; layer < std::ssize(layers_); ++layer) {
        TakeTransition(layer);
        Play(layers_[layer]);
    }
    PoseBones();
}

void Animator::TakeTransition(int layer) {
    const std::vector<AnimatorState>& states = controller->layers[layer].states;
    if (!layers_[layer].state) Enter(layer, states.front(), 0);
    for (const AnimatorTransition& transition : layers_[layer].state->transitions) {
        // The first match in list order wins, and a layer takes at most one transition a frame.
        // With threshold 0.5 and whenAbove false, a value of exactly 0.5 matches.
        if ((GetFloat(transition.parameter) > transition.threshold) != transition.whenAbove) continue;
        return Enter(layer, Named(states, transition.to), transition.fadeSeconds);
    }
}

void Animator::Enter(int layer, const AnimatorState& state, float fadeSeconds) {
    LayerPlayback& playback = layers_[layer];
    if (const AnimatorState* previous = std::exchange(playback.state, &state)) {
        for (const auto& behaviour : previous->behaviours) behaviour->OnStateExit(*this, *previous, layer);
    }
    playback.progress = playback.secondsInState = 0;
    playback.fadeSeconds = fadeSeconds;
    // Starting from the current pose, not from the old clip, keeps a transition that interrupts a
    // fade from jumping.
    for (auto& [path, motion] : playback.motions) motion.fadeFrom = motion.pose;
    for (const auto& behaviour : state.behaviours) behaviour->OnStateEnter(*this, state, layer);
}

void Animator::Play(LayerPlayback& layer) {
    const AnimationClip& clip = layer.state->clip;
    const std::string& speedParameter = layer.state->speedParameter;
    const float seconds = Time::Delta() * (speedParameter.empty() ? 1 : GetFloat(speedParameter));
    // At speed 1.5, a frame of 0.1 seconds moves a 2-second clip on by 0.075, while the fade below
    // still counts the unscaled 0.1.
    const float progress = layer.progress + seconds / clip.length;
    layer.progress = clip.loop ? Repeat(progress, 1) : Clamp01(progress);
    layer.secondsInState += Time::Delta();

    const float fade = layer.fadeSeconds > 0 ? glm::smoothstep(0.0f, layer.fadeSeconds, layer.secondsInState) : 1;
    for (auto& [path, motion] : layer.motions) {
        motion.pose = Blend(motion.fadeFrom, Sample(clip, path, layer.progress), fade);
    }

    const bool playing = clip.loop || layer.progress < 1;
    if (playing || fade < 1) atRest_ = false;
    if (playing && applyRootMotion) {
        Owner().SetPosition(Owner().Position() +
                            Owner().TransformDirection(clip.rootVelocity * layer.weight * seconds));
    }
}

void Animator::PoseBones() {
    for (const auto& [path, bone] : bones_) {
        Pose pose;
        // Each layer pulls the result so far towards its own by its weight: offsets of 2 and then
        // 4, at weights 1 and 0.5, give 3.
        for (const LayerPlayback& layer : layers_) {
            const auto motion = layer.motions.find(path);
            if (motion != layer.motions.end()) pose = Blend(pose, motion->second.pose, layer.weight);
        }
        if (bone.object)
            bone.object->SetLocalPose({bone.rest.position + pose.position, bone.rest.rotation * pose.rotation});
    }
}
