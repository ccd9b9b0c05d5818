#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/game_run.h"
#include "engine/scene/scenes.h"
#include "tests/support/temporary_directory.h"

/// A running game with an empty scene, a fixed seed and a simulated clock.
/// A logged error that the test has not taken with `TakeLog` fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    /// Quits the current run and starts another. `prepare` runs before the start-up hooks.
    void Restart(Registry registry = {}, const std::function<void()>& prepare = {});
    void Quit() { run_.reset(); }

    void RunFrames(int count = 1, double frameSeconds = kFrame);
    void RunFor(double seconds);
    /// False if the condition did not come to hold in that much time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds);

    /// A new object with one component, which `configure` sets up before its hooks run.
    template <class T>
    T& Spawn(const std::function<void(T&)>& configure = {}) {
        const auto build = [&](SceneObject& object) {
            T& component = object.Add<T>();
            if (configure) configure(component);
        };
        return *SceneObject::Assemble(TypeOf<T>().name, build).template Get<T>();
    }

    /// The messages of that level since the last call.
    std::vector<std::string> TakeLog(LogLevel level) { return std::exchange(log_[level], {}); }

private:
    std::map<LogLevel, std::vector<std::string>> log_;
    std::optional<GameRun> run_;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is " << glm::distance(arg, expected) << " away";
    return glm::distance(arg, expected) <= tolerance;
}

namespace glm {
void PrintTo(const Vec2& vector, std::ostream* out);
void PrintTo(const Vec3& vector, std::ostream* out);
}  // namespace glm
