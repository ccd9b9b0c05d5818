#include "content/sounds/sounds.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

#include <fmt/format.h>

#include "content/sounds/recipes.h"

namespace {

struct Entry {
    std::string_view name;
    Signal (*make)();
};

template <Signal (*Recipe)(int), int Number>
Signal Variant() {
    return Recipe(Number);
}

/// The default voice's layers, by the names of the vehicle settings' clips.
struct EngineEntry {
    std::string_view name;
    float rpm;
    EngineLoad load;
};

using enum EngineLoad;
using namespace Recipes;

constexpr auto kEngineEntries = std::to_array<EngineEntry>({
    {"EngineIdleOn", Sounds::kIdleRpm, Pulling},
    {"EngineIdleOff", Sounds::kIdleRpm, Overrun},
    {"EngineLowOn", Sounds::kLowRpm, Pulling},
    {"EngineLowOff", Sounds::kLowRpm, Overrun},
    {"EngineMedOn", Sounds::kMediumRpm, Pulling},
    {"EngineMedOff", Sounds::kMediumRpm, Overrun},
    {"EngineHighOn", Sounds::kHighRpm, Pulling},
    {"EngineHighOff", Sounds::kHighRpm, Overrun},
});

constexpr auto kEntries = std::to_array<Entry>({
    // Loops.
    {"Reverse", ReverseWhine},
    {"Turbo", TurboWhistle},
    {"Nitrous", NitrousHiss},
    {"ExhaustPops1", Variant<ExhaustPops, 1>},
    {"ExhaustPops2", Variant<ExhaustPops, 2>},
    {"Wind", Wind},
    {"Brake", BrakeSqueal},
    {"SkidAsphalt", SkidOnAsphalt},
    {"SkidGrass", SkidOnGrass},
    {"SkidDirt", SkidOnDirt},
    {"SkidSand", SkidOnSand},
    {"WheelFlat", FlatTyre},
    {"WindowMotor", WindowMotor},
    {"MirrorMotor", MirrorMotor},
    {"Wipers", Wipers},
    {"Siren", Siren},
    {"Hydraulics", Hydraulics},
    {"AmbienceStreet", StreetAmbience},
    {"AmbiencePark", ParkAmbience},
    {"AmbienceHarbour", HarbourAmbience},
    {"AmbienceNight", NightAmbience},
    {"Rain", Rain},
    {"RainOnCar", RainOnCar},
    // One-shots.
    {"EngineStart", EngineStart},
    {"Gear1", Variant<GearChange, 1>},
    {"Gear2", Variant<GearChange, 2>},
    {"Gear3", Variant<GearChange, 3>},
    {"BlowOff1", Variant<BlowOff, 1>},
    {"BlowOff2", Variant<BlowOff, 2>},
    {"WheelDeflate", TyreDeflating},
    {"WheelInflate", TyreInflating},
    {"Bump", Bump},
    {"Crash1", Variant<Crash, 1>},
    {"Crash2", Variant<Crash, 2>},
    {"Crash3", Variant<Crash, 3>},
    {"DoorOpen", DoorOpening},
    {"DoorClose", DoorClosing},
    {"StalkClick", StalkClick},
    {"Indicator", IndicatorRelay},
    {"StepAsphalt1", Variant<StepOnAsphalt, 1>},
    {"StepAsphalt2", Variant<StepOnAsphalt, 2>},
    {"StepAsphalt3", Variant<StepOnAsphalt, 3>},
    {"StepPavement1", Variant<StepOnPavement, 1>},
    {"StepPavement2", Variant<StepOnPavement, 2>},
    {"StepPavement3", Variant<StepOnPavement, 3>},
    {"StepGrass1", Variant<StepOnGrass, 1>},
    {"StepGrass2", Variant<StepOnGrass, 2>},
    {"StepGrass3", Variant<StepOnGrass, 3>},
    {"StepDirt1", Variant<StepOnDirt, 1>},
    {"StepDirt2", Variant<StepOnDirt, 2>},
    {"StepDirt3", Variant<StepOnDirt, 3>},
    {"StepSand1", Variant<StepOnSand, 1>},
    {"StepSand2", Variant<StepOnSand, 2>},
    {"StepSand3", Variant<StepOnSand, 3>},
    {"ButtonClick", ButtonClick},
    {"PurchaseChime", PurchaseChime},
});

/// Synthesises clips in the order that they are asked for, beside the thread that builds the scene. Nearly all are
/// heard from the first frame, but they need not hold up what comes before it. Few threads keep few heaps.
class Synthesiser {
public:
    ~Synthesiser() {
        for (std::jthread& worker : workers_) worker.request_stop();
        hasWork_.notify_all();
    }

    std::future<std::vector<float>> Add(std::function<Signal()> synthesise) {
        std::packaged_task<std::vector<float>()> job(
            [synthesise = std::move(synthesise)] { return synthesise().Finish(); });
        std::future<std::vector<float>> samples = job.get_future();
        const std::lock_guard lock(mutex_);
        if (!Started()) {
            job();
            return samples;
        }
        queue_.push_back(std::move(job));
        hasWork_.notify_one();
        return samples;
    }

private:
    /// False on a platform without threads, where the work is done where it is handed in.
    bool Started() {
        if (tried_) return workers_.front().joinable();
        tried_ = true;
        try {
            for (std::jthread& worker : workers_) worker = std::jthread(std::bind_front(&Synthesiser::Work, this));
        } catch (const std::system_error&) {
        }
        return workers_.front().joinable();
    }

    void Work(const std::stop_token& quit) {
        std::unique_lock lock(mutex_);
        while (hasWork_.wait(lock, quit, [this] { return !queue_.empty(); })) {
            std::packaged_task<std::vector<float>()> job = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any hasWork_;
    std::deque<std::packaged_task<std::vector<float>()>> queue_;
    bool tried_ = false;
    std::array<std::jthread, 2> workers_;  // Last, so that they are joined before the rest goes.
};

/// `synthesise` must read nothing of the run.
std::shared_ptr<AudioClip> ToClip(std::string_view name, std::function<Signal()> synthesise) {
    static Synthesiser synthesiser;
    return std::make_shared<AudioClip>(std::string(name), synthesiser.Add(std::move(synthesise)), kSoundSampleRate);
}

}  // namespace

std::shared_ptr<AudioClip> Sounds::Clip(std::string_view name) {
    const auto engine = std::ranges::find(kEngineEntries, name, &EngineEntry::name);
    const auto entry = std::ranges::find(kEntries, name, &Entry::name);
    if (engine == kEngineEntries.end() && entry == kEntries.end()) {
        throw std::invalid_argument(fmt::format("there is no sound named {}", name));
    }
    return Resources::Shared(fmt::format("sounds/{}", name), [&] {
        if (entry != kEntries.end()) return ToClip(name, entry->make);
        return ToClip(name, [voice = EngineVoices::Default(), layer = *engine] {
            return voice.Synthesise(layer.rpm, layer.load);
        });
    });
}

std::vector<std::string> Sounds::Names() {
    std::vector<std::string> names;
    names.reserve(std::size(kEngineEntries) + std::size(kEntries));
    for (const EngineEntry& entry : kEngineEntries) names.emplace_back(entry.name);
    for (const Entry& entry : kEntries) names.emplace_back(entry.name);
    return names;
}

std::shared_ptr<AudioClip> Sounds::EngineLoop(const EngineVoice& voice, float rpm, EngineLoad load) {
    const std::string name = fmt::format("Engine {} {} {}", voice.name, rpm, load == Pulling ? "on" : "off");
    return Resources::Shared(name,
                             [&] { return ToClip(name, [voice, rpm, load] { return voice.Synthesise(rpm, load); }); });
}
