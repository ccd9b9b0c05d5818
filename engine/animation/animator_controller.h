#pragma once

#include <map>

#include "engine/core/curve.h"

class Animator;

/// Moves one object below the animator, relative to the pose that the scene gave it. Curves run over [0, 1].
struct AnimationTrack {
    std::string path;  ///< As for `FindChild`; empty for the animator's own object.
    std::array<Curve, 3> offset;
    std::array<Curve, 3> eulerAngles;
};

struct AnimationClip {
    float length = 1;  ///< Seconds.
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    /// Metres a second in the animator's own frame, while it applies root motion.
    Vec3 rootVelocity;
};

struct AnimatorState;

/// Code attached to a state. All animators with that controller share it.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator&, const AnimatorState&, int /*layer*/) const {}
    virtual void OnStateExit(Animator&, const AnimatorState&, int /*layer*/) const {}
};

/// Taken as soon as the parameter is above the threshold, or at or below it. The defaults suit a boolean.
struct AnimatorTransition {
    std::string to;
    std::string parameter;
    bool whenAbove = true;
    float threshold = 0.5f;
    float fadeSeconds = 0.2f;
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    std::vector<AnimatorTransition> transitions;
    std::string speedParameter;  ///< If set, that parameter scales the clip's speed.
    std::vector<std::shared_ptr<const StateBehaviour>> behaviours;
};

/// Starts in its first state. By its weight, it overrides the layers before it on the objects that it moves.
struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    float weight = 1;
};

struct AnimatorController {
    std::map<std::string, float, std::less<>> parameters;  ///< With their initial values; a boolean is 0 or 1.
    std::vector<AnimatorLayer> layers;
};
