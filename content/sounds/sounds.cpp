/*
 * Turns sound names into clips. Two constant tables map a name either to a recipe or to a speed
 * and load of the default engine voice. Clip looks the name up and hands Resources::Shared a key
 * and a maker; the maker calls ToClip, which queues the synthesis on worker threads and returns a
 * clip holding a future of its samples. EngineLoop takes the same path for any voice and speed,
 * without the tables.
 */
#include "content/sounds/sounds.h"

#include <future>

#include <fmt/format.h>

#include "content/sounds/recipes.h"
#include "engine/core/work_queue.h"

namespace {

// The names are views of string literals, so they stay valid for the whole run.
struct Entry {
    std::string_view name;
    Signal (*make)();
};

// Fixes the number at compile time, so that a recipe with a variant fits the plain function
// pointer in Entry.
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

// The two loads of a speed must use the same constant, since only loops of equal speed are in
// phase for a cross-fade.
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

// A name must be unique here, as the search stops at the first match. The headings inside are for
// the reader: nothing in an entry tells a loop from a one-shot.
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

/// Synthesised on two threads beside the one that builds the scene, in the order that they are asked for. Nearly all
/// clips are heard from the first frame, but they need not hold up what comes before it; few threads keep few heaps.
/// `synthesise` must read nothing of the run.
std::shared_ptr<AudioClip> ToClip(std::string_view name, std::function<Signal()> synthesise) {
    // Created on the first call and shared by all later ones, so every clip made here goes through
    // the same two threads.
    static WorkQueue synthesisers(2);
    // The closure owns the synthesis function, because it runs after this call may have returned.
    // Finish runs there too, so the caller pays for neither.
    std::future<std::vector<float>> samples =
        synthesisers.Add([synthesise = std::move(synthesise)] { return synthesise().Finish(); });
    // The name is copied, as the view need not outlive the call.
    return std::make_shared<AudioClip>(std::string(name), std::move(samples), kSoundSampleRate);
}

}  // namespace

std::shared_ptr<AudioClip> Sounds::Clip(std::string_view name) {
    const auto engine = std::ranges::find(kEngineEntries, name, &EngineEntry::name);
    const auto entry = std::ranges::find(kEntries, name, &Entry::name);
    // An unknown name fails here, at once and on the calling thread, before anything is queued.
    if (engine == kEngineEntries.end() && entry == kEntries.end()) {
        throw std::invalid_argument(fmt::format("there is no sound named {}", name));
    }
    return Resources::Shared(fmt::format("sounds/{}", name), [&] {
        // Recipes come first, so a name in both tables would never reach the engine voice.
        if (entry != kEntries.end()) return ToClip(name, entry->make);
        // The voice is fetched now and copied with its table entry, because the synthesis runs
        // later on another thread and must not read the shared asset.
        return ToClip(name, [voice = EngineVoices::Default(), layer = *engine] {
            return voice.Synthesise(layer.rpm, layer.load);
        });
    });
}

// Lists the engine layers first, then the recipes. RegisterSounds feeds each name back to Clip, so
// both must cover the same two tables.
std::vector<std::string> Sounds::Names() {
    std::vector<std::string> names;
    names.reserve(std::size(kEngineEntries) + std::size(kEntries));
    for (const EngineEntry& entry : kEngineEntries) names.emplace_back(entry.name);
    for (const Entry& entry : kEntries) names.emplace_back(entry.name);
    return names;
}

std::shared_ptr<AudioClip> Sounds::EngineLoop(const EngineVoice& voice, float rpm, EngineLoad load) {
    // The key holds the voice's name but none of its other fields, so voices that differ need
    // different names. Clip uses keys of another form, so the two do not share clips even for the
    // same engine speed.
    const std::string name = fmt::format("Engine {} {} {}", voice.name, rpm, load == Pulling ? "on" : "off");
    return Resources::Shared(name,
                             [&] { return ToClip(name, [voice, rpm, load] { return voice.Synthesise(rpm, load); }); });
}
