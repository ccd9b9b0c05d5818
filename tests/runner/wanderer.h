#pragma once

#include <deque>
#include <set>

#include "engine/core/random.h"
#include "tests/runner/path.h"

class Script;

/// A player who does anything at all, chosen from a seed: keys, clicks, touches, the gamepad, moves between places,
/// the road to the highway and back, and the window's focus. Every move is a script command, so that the last ones
/// can be replayed as a playtest when something breaks.
class Wanderer {
public:
    enum class Mode {
        Everything,
        /// Only collecting bank money, bargaining, buying, raising offers, selling and waiting for offers.
        Trading,
    };

    Wanderer(Script& script, uint64_t seed, Mode mode);

    /// Plays for that much game time. A fault throws, with the commands that led to it.
    void Play(double seconds);

private:
    struct Action {
        int weight;
        void (Wanderer::*run)();
    };

    void Do(const std::string& line);
    template <class... Args>
    void Do(fmt::format_string<Args...> format, Args&&... args) {
        Do(fmt::format(format, std::forward<Args>(args)...));
    }
    Value Read(std::string_view path) const { return paths_.Read(path); }
    bool IsTrue(std::string_view path) const { return Read(path).ToString() == "true"; }
    bool IsDriving() const { return Read("car").AsObject() != nullptr; }
    double CarSpeed() const {
        const Value speed = Read("car.speed");
        return speed ? speed.As<double>() : 0;
    }
    /// Runs frames until it holds, for at most that long.
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    template <class Choices>
    const auto& Pick(const Choices& choices) {
        return choices[random_.Range(0, static_cast<int>(std::size(choices)))];
    }
    /// The paths of the widgets that a pointer could press now, of those below `root` if it is given.
    std::vector<std::string> ReachableWidgets(std::string_view className, std::string_view root = {}) const;
    /// A random one of that class in the scene, or nothing if there is none.
    std::optional<std::string> AnyOf(std::string_view className);

    void HoldKey();
    void ReleaseKey();
    void TapKey();
    void Click();
    void Touch();
    void Drag();
    void Pad();
    void Tilt();
    void GoSomewhere();
    void GetInOrOut();
    void Travel();
    void LoseFocus();
    void Idle();
    void Collect();
    void VisitGalleryCar();
    void ClickTradingButton();
    /// Fails if the player can neither walk nor drive, from a place where both should be possible.
    void Probe();
    void LetGo();

    Script& script_;
    RandomStream random_;
    Mode mode_;
    Paths paths_;
    std::set<std::string> heldKeys_;
    std::set<std::string> heldPadControls_;  ///< Buttons held, and axes moved.
    std::set<int> fingersDown_;
    std::deque<std::string> recent_;
};
