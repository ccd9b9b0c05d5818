/*
 * Carries out a playtest line by line: Execute splits a line into words, finds the command in a
 * table and calls its member function. Values are read, compared and set through one Paths object,
 * so names and mix measures carry over from line to line. RunFrames moves the game on and counts
 * the frames that a repeat's time limit is measured by. After `repeat`, lines are stored until the
 * matching `end` plays them back through Execute. Finish belongs after the last line, to catch a
 * block left open.
 */
#include "tests/runner/script.h"

#include "engine/core/scope_exit.h"
#include "engine/scene/application.h"
#include "tests/runner/class_search.h"
#include "tests/runner/comparison.h"
#include "tests/runner/game_watch.h"
#include "tests/runner/teleport.h"
#include "tests/runner/wanderer.h"

const Script::Command& Script::FindCommand(std::string_view name) {
    // Execute checks the argument counts given here, and the handlers index their arguments
    // relying on them. `hold` shares its handler with `click`, which tells them apart by the
    // number of arguments.
    static constexpr Command kCommands[] = {
        {"wait", "SECONDS", 1, 1, &Script::Wait},
        {"until", "PATH OP VALUE within SECONDS", 5, 5, &Script::Until},
        {"expect", "PATH OP VALUE", 3, 3, &Script::Expect},
        {"print", "PATH...", 1, SIZE_MAX, &Script::Print},
        {"let", "NAME PATH", 2, 2, &Script::Let},
        {"set", "PATH VALUE", 2, 2, &Script::Set},
        {"goto", "PATH [X Z]", 1, 3, &Script::Goto},
        {"screenshot", "FILE.png", 1, 1, &Script::Screenshot},
        {"key", "NAME down|up|tap", 2, 2, &Script::PressKey},
        {"pad", "CONTROL VALUE", 2, 2, &Script::Pad},
        {"click", "PATH", 1, 1, &Script::Click},
        {"hold", "PATH SECONDS", 2, 2, &Script::Click},
        {"finger", "N down PATH, N move DX DY, or N up", 2, 4, &Script::Finger},
        {"drag", "PATH DX DY", 3, 3, &Script::Drag},
        {"scroll", "N", 1, 1, &Script::Scroll},
        {"tilt", "X Y Z", 3, 3, &Script::Tilt},
        {"focus", "on|off", 1, 1, &Script::Focus},
        {"wander", "SECONDS [everything|trading]", 1, 2, &Script::Wander},
        {"repeat", "until PATH OP VALUE within SECONDS, then lines up to end", 6, 6, &Script::Repeat},
        {"end", "nothing", 0, 0, &Script::End},
        {"listen", "SECONDS", 1, 1, &Script::Listen},
    };
    const auto* found = std::ranges::find(kCommands, name, &Command::name);
    if (found == std::end(kCommands)) throw ScriptError("there is no command {}", name);
    return *found;
}

void Script::Execute(std::string_view line) {
    const std::vector<Word> words = SplitWords(line);
    if (words.empty()) return;
    if (recording_) {
        const std::string& name = words.front().text;
        if (name == "end" && recording_->depth == 0) return End({});
        // An inner `repeat` raises the depth to 1 and its `end` brings it back to 0. Both are
        // stored, and the next `end` closes the outer block. Stored lines are not checked until
        // they run.
        recording_->depth += (name == "repeat") - (name == "end");
        recording_->lines.emplace_back(line);
        return;
    }
    // Once the game has quit no more frames run, so later commands would only look at a game that
    // stands still.
    if (Application::QuitRequested()) throw ScriptError("the game has quit");

    const Command& command = FindCommand(words.front().text);
    const Arguments arguments = std::span(words).subspan(1);
    if (arguments.size() < command.minArguments || arguments.size() > command.maxArguments) {
        throw ScriptError("{} takes {}", command.name, command.usage);
    }
    (this->*command.run)(arguments);
}

void Script::Finish() const {
    if (recording_) throw ScriptError("a repeat has no end");
}

void Script::Wait(Arguments arguments) { RunFrames(FramesIn(arguments[0])); }

void Script::Repeat(Arguments arguments) {
    if (arguments[0].text != "until") throw ScriptError("expected until, found {}", arguments[0].text);
    if (arguments[4].text != "within") throw ScriptError("expected within, found {}", arguments[4].text);
    // The words are copied because the arguments point into a vector that is gone when Execute
    // returns. Without `until`, the comparison lies at 0 to 2 and the seconds at 4.
    recording_ = Loop{.condition = {arguments.begin() + 1, arguments.end()}};
}

/// Each pass runs at least one frame, and the condition is tested before each.
void Script::End(Arguments) {
    if (!recording_) throw ScriptError("end closes no repeat");
    // The recording is taken out first. Otherwise Execute would store the lines again instead of
    // running them, and an inner repeat needs the place for itself.
    const Loop loop = *std::exchange(recording_, std::nullopt);
    const Arguments condition = loop.condition;
    // Frames run by the lines count towards the limit: with 120 run so far and 2 seconds at 60
    // frames each, the last is 240. It is checked between passes, so a long pass may go beyond it.
    const int64_t last = framesRun_ + FramesIn(condition[4]);
    while (!ConditionHolds(condition) && framesRun_ < last) {
        const int64_t before = framesRun_;
        for (const std::string& line : loop.lines) Execute(line);
        if (framesRun_ == before) RunFrames();
    }
    Expect(condition);
}

void Script::Listen(Arguments arguments) {
    if (!ears_) ears_ = std::make_unique<MixRecorder>();
    // What was recorded before the command is thrown away, so the measures cover just the frames
    // that follow.
    ears_->Take();
    RunFrames(FramesIn(arguments[0]));
    const Recording heard = ears_->Take();
    // Rounded to tenths, so -17.26 becomes -17.3.
    const auto decibels = [](float value) { return Value::Of(std::round(value * 10) / 10); };
    const float loudness = heard.Loudness();
    paths_.SetMixMeasures({
        {"loudness", decibels(loudness)},
        {"truepeak", decibels(heard.TruePeak())},
        {"silence", Value::Of(std::round(heard.SilentShare() * 1000) / 1000)},
        {"balance", decibels(heard.Balance())},
        {"smallspeakerloss", decibels(loudness - heard.ThroughSmallSpeaker().Loudness())},
    });
}

void Script::Until(Arguments arguments) {
    if (arguments[3].text != "within") throw ScriptError("expected within, found {}", arguments[3].text);
    // With 0 seconds no frame runs, and the condition is simply tested once by Expect, which also
    // words the failure.
    for (int left = FramesIn(arguments[4]); left > 0 && !ConditionHolds(arguments); --left) RunFrames();
    Expect(arguments);
}

void Script::Expect(Arguments arguments) {
    if (ConditionHolds(arguments)) return;
    const Value found = paths_.Read(arguments[0].text);
    const std::string other = paths_.Operand(arguments[2], found).ToString();
    // The right side is explained only if it stood for something else: `expect Money.Amount >=
    // Bank.Cost` may report "found 5, and Bank.Cost is 8", while a plain 8 adds nothing.
    const std::string aside = other == arguments[2].text ? "" : fmt::format(", and {} is {}", arguments[2].text, other);
    throw ScriptError("found {}{}", found.ToString(), aside);
}

void Script::Print(Arguments arguments) {
    std::vector<std::string> texts;
    for (const Word& path : arguments) texts.push_back(paths_.Read(path.text).ToString());
    stage_.print(fmt::format("{}", fmt::join(texts, "\t")));
}

void Script::Let(Arguments arguments) { paths_.Let(arguments[0].text, arguments[1].text); }

void Script::Set(Arguments arguments) {
    // The present value is read first because it decides whether the word is taken as text or as a
    // path.
    paths_.Write(arguments[0].text, paths_.Operand(arguments[1], paths_.Read(arguments[0].text)));
}

void Script::Goto(Arguments arguments) {
    // The table can only give a range of 1 to 3, so two arguments have to be refused here.
    if (arguments.size() == 2) throw ScriptError("an offset has two numbers");
    const SceneObject& target = ObjectAt(arguments[0]);
    const Vec2 offset = arguments.size() == 3 ? Vec2(arguments[1].Number(), arguments[2].Number()) : Vec2();
    if (SceneObject* car = SceneObjectOf(paths_.Read("car"))) {
        TeleportCar(*car, target, offset);
    } else {
        TeleportWalker(ObjectAt({paths_.Read("player") ? "player" : "CharacterController"}), target, offset);
    }
    RunFrames();
}

void Script::Screenshot(Arguments arguments) { stage_.takeScreenshot(arguments[0].text); }

int Script::FramesIn(const Word& seconds) const {
    const double frames = seconds.Number() / stage_.frameSeconds;
    if (frames < 0 || frames > std::numeric_limits<int>::max()) throw ScriptError("{} is not a duration", seconds.text);
    constexpr double kRoundingSlack = 1e-6;
    // Part of a frame counts as a whole one, but a rounding error does not: 6.5 gives 7, and
    // 6.0000000001 gives 6.
    return static_cast<int>(std::ceil(frames - kRoundingSlack));
}

void Script::RunFrames(int count) const {
    // Quitting is noticed between frames, so fewer than asked may run. A count of zero or less
    // runs none.
    for (int i = 0; i < count && !Application::QuitRequested(); ++i) {
        stage_.runFrame();
        ++framesRun_;
        if (afterFrame_) afterFrame_();
    }
}

/// Each wander draws from a stream of its own, so that adding one leaves the others as they were.
void Script::Wander(Arguments arguments) {
    const std::string mode = arguments.size() > 1 ? arguments[1].text : "everything";
    if (mode != "everything" && mode != "trading") throw ScriptError("wander plays everything or trading");
    // A set callback means that a wander is under way, and a second one would replace its watch.
    if (afterFrame_) throw ScriptError("wander cannot wander");
    const double seconds = FramesIn(arguments[0]) * stage_.frameSeconds;

    GameWatch watch;
    afterFrame_ = [&watch] { watch.AfterFrame(); };
    // The callback refers to the local watch, so it has to be cleared before the watch is gone,
    // even when play ends in an exception.
    const ScopeExit stopWatching([this] { afterFrame_ = nullptr; });
    Wanderer(*this, RandomStream(stage_.seed + static_cast<uint64_t>(wanders_++)).Bits(),
             mode == "trading" ? Wanderer::Mode::Trading : Wanderer::Mode::Everything)
        .Play(seconds);
    watch.Finish();
}

bool Script::ConditionHolds(Arguments condition) const {
    // Only the first three words are looked at, so `until` and `repeat` can pass theirs with the
    // time limit still attached.
    const Value found = paths_.Read(condition[0].text);
    return Holds(found, condition[1].text, paths_.Operand(condition[2], found));
}

SceneObject& Script::ObjectAt(const Word& path) const {
    const Value value = paths_.Read(path.text);
    SceneObject* object = SceneObjectOf(value);
    if (!object) throw ScriptError("{} is {}, not something in the scene", path.text, value.ToString());
    return *object;
}
