#pragma once

#include "engine/core/math.h"
#include "tests/runner/path.h"
#include "tests/support/fake_input.h"
#include "tests/support/mix_recorder.h"

/// What a script needs from the program that runs the game.
struct Stage {
    double frameSeconds = 1.0 / 60;
    /// Seeds the random player.
    uint64_t seed = 1;
    std::function<void()> runFrame;
    std::function<void(const std::string& file)> takeScreenshot;
    std::function<void(const std::string& line)> print;
};

/// Carries out a playtest's commands.
class Script {
public:
    explicit Script(Stage stage) : stage_(std::move(stage)) {}

    /// Throws if the command fails, with what was found instead. The lines of a block are kept until its end.
    void Execute(std::string_view line);
    /// Throws if a block is still open.
    void Finish() const;

private:
    using Arguments = std::span<const Word>;

    struct Command {
        std::string_view name;
        std::string_view usage;
        size_t minArguments;
        size_t maxArguments;
        void (Script::*run)(Arguments);
    };
    static const Command& FindCommand(std::string_view name);

    void Wait(Arguments arguments);
    void Until(Arguments arguments);
    void Expect(Arguments arguments);
    void Print(Arguments arguments);
    void Let(Arguments arguments);
    void Set(Arguments arguments);
    void Goto(Arguments arguments);
    void Screenshot(Arguments arguments);

    void PressKey(Arguments arguments);
    void Pad(Arguments arguments);
    void Click(Arguments arguments);
    void Finger(Arguments arguments);
    void Drag(Arguments arguments);
    void Scroll(Arguments arguments);
    void Tilt(Arguments arguments);
    void Focus(Arguments arguments);
    void Wander(Arguments arguments);
    void Repeat(Arguments arguments);
    void End(Arguments arguments);
    void Listen(Arguments arguments);

    int FramesIn(const Word& seconds) const;
    void RunFrames(int count = 1) const;
    bool ConditionHolds(Arguments condition) const;
    SceneObject& ObjectAt(const Word& path) const;
    Vec2 PressPoint(const Word& path, bool mayBeCovered = false) const;
    void PressMouseAt(Vec2 position) const;

    Stage stage_;
    Paths paths_;
    std::optional<FakeInput::Gamepad> gamepad_;
    std::map<int, Vec2> fingers_;
    /// Runs after every frame while the random player plays.
    std::function<void()> afterFrame_;
    int wanders_ = 0;
    mutable int64_t framesRun_ = 0;

    /// A block of lines that runs again and again until its condition holds.
    struct Loop {
        std::vector<Word> condition;
        std::vector<std::string> lines;
        int depth = 0;  ///< Of blocks opened inside it.
    };
    std::optional<Loop> recording_;
    std::unique_ptr<MixRecorder> ears_;
};
