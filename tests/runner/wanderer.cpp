/*
 * Plays the game at random: Play draws weighted actions from one of two tables, and the actions
 * issue script commands until the game time is up. They send these through Do, which notes a
 * command before it runs, so that a fault can be reported with the steps that led to it. The sets
 * of held keys, pad controls and fingers mirror what the commands have left pressed, which lets
 * later actions and LetGo release it. In the Everything mode, Probe breaks in at intervals and
 * once at the end to check that the player can still walk or drive.
 */
#include "tests/runner/wanderer.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui.h"
#include "tests/runner/class_search.h"
#include "tests/runner/script.h"

namespace {

// The names go into command lines as they stand, so one with a space brings its own quotes to stay
// a single word.
constexpr std::string_view kHeldKeys[] = {"W", "A", "S", "D", "Up", "Down", "Left", "Right", "\"Left Shift\"", "Space"};
constexpr std::string_view kTappedKeys[] = {
    "Return",
    "C",
    "B",
    "I",
    "L",
    "K",
    "Q",
    "E",
    "Z",
    "R",
    "P",
    "T",
    "F",
    "\"Left Shift\"",
    "\"Left Ctrl\"",
    "\"Right Shift\"",
    "O",
    "=",
    "Escape",
    "Tab",
    "M",
    "F11",
    "W",
    "S",
};
constexpr std::string_view kPadAxes[] = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
constexpr std::string_view kPadButtons[] = {
    "a",    "b",      "x",      "y",       "back", "start", "leftstick", "rightstick", "leftshoulder", "rightshoulder",
    "dpup", "dpdown", "dpleft", "dpright",
};
/// Where a player goes on purpose. Those that a scene lacks are passed over.
constexpr std::string_view kPlaces[] = {
    "PlayerVehicle", "GalleryCar", "GallerySlot", "Bank", "PurchaseArea", "RefuelArea", "Zolt_CustomizationTrigger",
    "GateArea",
};
constexpr std::string_view kTradingDialogs[] = {"WithdrawMoneyDialogPanel", "GalleryCarPurchaseDialogPanel",
                                                "GalleryCarSaleDialogPanel"};
constexpr int kMostFingers = 3;
constexpr size_t kRecentCommands = 40;
constexpr double kProbeInterval = 120;

bool IsBelow(const SceneObject& object, const SceneObject* root) {
    if (&object == root) return true;
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        if (&*above == root) return true;
    }
    return false;
}

}  // namespace

Wanderer::Wanderer(Script& script, uint64_t seed, Mode mode) : script_(script), random_(seed), mode_(mode) {}

void Wanderer::Play(double seconds) {
    static constexpr Action kEverything[] = {
        {16, &Wanderer::HoldKey},    {10, &Wanderer::ReleaseKey}, {10, &Wanderer::TapKey}, {14, &Wanderer::Click},
        {6, &Wanderer::Touch},       {4, &Wanderer::Drag},        {5, &Wanderer::Pad},     {1, &Wanderer::Tilt},
        {8, &Wanderer::GoSomewhere}, {6, &Wanderer::GetInOrOut},  {3, &Wanderer::Travel},  {1, &Wanderer::LoseFocus},
        {10, &Wanderer::Idle},
    };
    static constexpr Action kTrading[] = {
        {2, &Wanderer::Collect},
        {6, &Wanderer::VisitGalleryCar},
        {10, &Wanderer::ClickTradingButton},
        {3, &Wanderer::Idle},
    };
    // The two arrays differ in length and so in type: one has to be made a span by hand before
    // both can stand in one conditional.
    const std::span<const Action> actions = mode_ == Mode::Trading ? std::span<const Action>(kTrading) : kEverything;
    int totalWeight = 0;
    for (const Action& action : actions) totalWeight += action.weight;

    const double end = Time::Now() + seconds;
    double nextProbe = Time::Now() + kProbeInterval;
    try {
        while (Time::Now() < end) {
            if (mode_ == Mode::Everything && Time::Now() >= nextProbe) {
                Probe();
                nextProbe = Time::Now() + kProbeInterval;
                // A probe uses up game time itself, so the end is checked again before another
                // action is drawn.
                continue;
            }
            // Each weight takes up a stretch of the numbers from 0 to just below the total. With
            // kTrading the total is 21: a choice of 9 loses 2, then 6, and the 1 that is left is
            // below 10, so ClickTradingButton runs. As the choice is below the sum, the walk ends
            // inside the table.
            int choice = random_.Range(0, totalWeight);
            const Action* action = actions.data();
            while (choice >= action->weight) choice -= (action++)->weight;
            (this->*action->run)();
        }
        LetGo();
        if (mode_ == Mode::Everything) Probe();
    } catch (const std::exception& error) {
        std::string trail;
        for (const std::string& line : recent_) trail += "\n        " + line;
        throw ScriptError("{}\n    The last commands, after the game time at which each began:{}", error.what(), trail);
    }
}

void Wanderer::Do(const std::string& line) {
    // Noted before it runs, so that a command that throws is the last line of the trail.
    recent_.push_back(fmt::format("{:9.3f}  {}", Time::Now(), line));
    if (recent_.size() > kRecentCommands) recent_.pop_front();
    script_.Execute(line);
}

bool Wanderer::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The small waits go straight to the script, or they would crowd the real commands out of the
    // trail; afterwards they are noted as one wait of the whole length.
    const double start = Time::Now();
    while (!condition() && Time::Now() < start + seconds) script_.Execute("wait 0.001");
    if (Time::Now() > start) recent_.push_back(fmt::format("{:9.3f}  wait {:.3f}", start, Time::Now() - start));
    return condition();
}

std::vector<std::string> Wanderer::ReachableWidgets(std::string_view className, std::string_view root) const {
    const SceneObject* rootObject = root.empty() ? nullptr : SceneObjectOf(Read(root));
    // A root that is named but not found gives no widgets. It must not pass for an empty root,
    // which lets widgets from the whole scene through.
    if (!root.empty() && !rootObject) return {};
    Ui::UpdateLayout();
    std::vector<std::string> paths;
    const std::vector<Object*> widgets = FindByClass(className, nullptr, SIZE_MAX);
    for (size_t i = 0; i < widgets.size(); ++i) {
        const SceneObject* widget = SceneObjectOf(Value::ViewObject(widgets[i]));
        if (!widget || (rootObject && !IsBelow(*widget, rootObject))) continue;
        // The index counts the matches of the class whether reachable or not: if only the first
        // and third of three can be pressed, the paths end in [0] and [2].
        if (Ui::Locate(*widget).IsReachable()) paths.push_back(fmt::format("{}[{}]", className, i));
    }
    return paths;
}

std::optional<std::string> Wanderer::AnyOf(std::string_view className) {
    const int count = Read(fmt::format("count:{}", className)).As<int>();
    if (count == 0) return std::nullopt;
    return fmt::format("{}[{}]", className, random_.Range(0, count));
}

void Wanderer::HoldKey() {
    const std::string key(Pick(kHeldKeys));
    if (heldKeys_.insert(key).second) Do("key {} down", key);
    Do("wait {:.2f}", random_.Range(0.0f, 2.0f));
}

void Wanderer::ReleaseKey() {
    if (heldKeys_.empty()) return HoldKey();
    const auto key = std::next(heldKeys_.begin(), random_.Range(0, static_cast<int>(heldKeys_.size())));
    // The command is built from the set's own string, so the key may be erased only afterwards.
    Do("key {} up", *key);
    heldKeys_.erase(key);
}

void Wanderer::TapKey() {
    const std::string key(Pick(kTappedKeys));
    // W, S and Left Shift are in the table of held keys too. One that is down has to come up
    // first, or the tap would begin with a second press.
    if (heldKeys_.erase(key) > 0) Do("key {} up", key);
    Do("key {} tap", key);
}

void Wanderer::Click() {
    const std::vector<std::string> widgets = ReachableWidgets("IPointerDownHandler");
    if (widgets.empty()) return Do("click screen");
    const std::string& widget = Pick(widgets);
    if (random_.Chance(0.8f)) return Do("click {}", widget);
    Do("hold {} {:.2f}", widget, random_.Range(0.1f, 2.0f));
}

/// Puts a finger down on a widget or the world, moves one, or lifts one.
void Wanderer::Touch() {
    const int finger = random_.Range(0, kMostFingers);
    if (!fingersDown_.contains(finger)) {
        const std::vector<std::string> widgets = ReachableWidgets("IPointerDownHandler");
        const bool onWidget = !widgets.empty() && random_.Chance(0.7f);
        Do("finger {} down {}", finger, onWidget ? Pick(widgets) : "screen");
        fingersDown_.insert(finger);
    } else if (random_.Chance(0.6f)) {
        Do("finger {} move {:.0f} {:.0f}", finger, random_.Range(-200.0f, 200.0f), random_.Range(-200.0f, 200.0f));
    } else {
        Do("finger {} up", finger);
        fingersDown_.erase(finger);
    }
}

void Wanderer::Drag() {
    if (random_.Chance(0.3f)) return Do("scroll {}", random_.Range(-3, 4));
    Do("drag screen {:.0f} {:.0f}", random_.Range(-500.0f, 500.0f), random_.Range(-300.0f, 300.0f));
}

void Wanderer::Pad() {
    if (random_.Chance(0.5f)) {
        const std::string axis(Pick(kPadAxes));
        const float value = random_.Chance(0.3f) ? 0 : random_.Range(-1.0f, 1.0f);
        heldPadControls_.insert(axis);
        return Do("pad {} {:.2f}", axis, value);
    }
    const std::string button(Pick(kPadButtons));
    // A button works as a toggle: for one that is held, erase returns 1, so 0 is sent and it stays
    // out of the set; otherwise 1 is sent and the button is added.
    const bool pressed = heldPadControls_.erase(button) > 0;
    Do("pad {} {}", button, pressed ? 0 : 1);
    if (!pressed) heldPadControls_.insert(button);
}

void Wanderer::Tilt() {
    Do("tilt {:.2f} {:.2f} {:.2f}", random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 0.0f));
}

void Wanderer::GoSomewhere() {
    const std::optional<std::string> place = AnyOf(Pick(kPlaces));
    if (!place) return Idle();
    Do("goto {} {:.1f} {:.1f}", *place, random_.Range(-3.0f, 3.0f), random_.Range(-3.0f, 3.0f));
}

// At the wheel, this may brake, waits up to 5 s for the car to slow and taps Return whether it did
// or not. On foot, it goes to a random car and allows 4 s for getting in. Neither wait has its
// result checked, as Probe is what judges the player's abilities.
void Wanderer::GetInOrOut() {
    if (IsDriving()) {
        if (random_.Chance(0.5f) && heldKeys_.insert("Space").second) Do("key Space down");
        RunUntil([this] { return CarSpeed() < 1; }, 5);
        if (heldKeys_.contains("Space") && random_.Chance(0.5f)) {
            Do("key Space up");
            heldKeys_.erase("Space");
        }
        return Do("key Return tap");
    }
    const std::optional<std::string> car = AnyOf("PlayerVehicle");
    if (!car) return Idle();
    Do("goto {} -2 0", *car);
    Do("key Return tap");
    RunUntil([this] { return IsDriving(); }, 4);
}

/// The way a player takes it: at the wheel, by the button on the screen and its dialog.
void Wanderer::Travel() {
    const bool inCity = Read("scene").ToString() == "city";
    // In the city the journey starts at the wheel, so a turn on foot is spent on getting into a
    // car and the journey is left to a later turn.
    if (inCity && !IsDriving()) return GetInOrOut();
    const std::string button = inCity ? "HighwayTransitionButton.button" : "CityTransitionButton";
    const std::string load = inCity ? "HighwayLoadDialogPanel.loadButton" : "CityLoadDialogPanel.loadButton";
    const auto reachable = [this](const std::string& path) {
        const SceneObject* widget = SceneObjectOf(Read(path));
        Ui::UpdateLayout();
        return widget && Ui::Locate(*widget).IsReachable();
    };
    if (!reachable(button)) return Idle();
    Do("click {}", button);
    if (!reachable(load)) return;
    Do("click {}", load);
    const std::string before = Read("scene").ToString();
    RunUntil([&] { return Read("scene").ToString() != before; }, 3);
}

void Wanderer::LoseFocus() {
    Do("focus off");
    Do("wait {:.2f}", random_.Range(0.0f, 3.0f));
    Do("focus on");
}

void Wanderer::Idle() { Do("wait {:.2f}", random_.Range(0.0f, mode_ == Mode::Trading ? 4.0f : 3.0f)); }

void Wanderer::Collect() {
    const std::optional<std::string> bank = AnyOf("Bank");
    if (!bank || !IsTrue(*bank + ".active")) return Idle();
    Do("goto {}", *bank);
    ClickTradingButton();
}

void Wanderer::VisitGalleryCar() {
    const std::optional<std::string> car = AnyOf("GalleryCar");
    if (!car || !IsTrue(*car + ".active")) return Idle();
    Do("goto {} {} 0", *car, random_.Chance(0.5f) ? -2 : 2);
    ClickTradingButton();
}

void Wanderer::ClickTradingButton() {
    std::vector<std::string> buttons;
    // The buttons of the dialogs go into one list, so the odds are even between buttons, not
    // dialogs: with one button in the first and three in the second, each has a chance of 1 in 4.
    for (const std::string_view dialog : kTradingDialogs) {
        for (std::string& button : ReachableWidgets("Button", dialog)) buttons.push_back(std::move(button));
    }
    if (buttons.empty()) return Idle();
    Do("click {}", Pick(buttons));
}

// Both tests start beside the first PlayerVehicle, so a player at the wheel first stops the car
// and gets out. The keys pressed here are not entered in heldKeys_: LetGo has emptied it, and each
// press below is followed by its own release.
void Wanderer::Probe() {
    LetGo();
    if (IsDriving()) {
        Do("key Space down");
        RunUntil([this] { return CarSpeed() < 1; }, 10);
        Do("key Space up");
        Do("key Return tap");
        RunUntil([this] { return !IsDriving() && !IsTrue("player.IsInOutAnimationPlaying"); }, 8);
    }
    // There is no verdict if the player is still in the car or the scene has no PlayerVehicle.
    if (IsDriving() || Read("count:PlayerVehicle").As<int>() == 0) return;

    // Something may stand in the way of one direction, but not of all four.
    Do("goto PlayerVehicle -4 0");
    bool walks = false;
    for (const char* key : {"W", "S", "A", "D"}) {
        const Vec3 stood = Read("player.position").As<Vec3>();
        Do("key {} down", key);
        Do("wait 0.7");
        Do("key {} up", key);
        if ((walks = glm::distance(Read("player.position").As<Vec3>(), stood) > 0.4f)) break;
    }

    // A wall, a pump or a gate may stand at one side of the car.
    bool seated = false;
    for (const char* side : {"-2", "2"}) {
        Do("goto PlayerVehicle {} 0", side);
        Do("wait 0.2");
        Do("key Return tap");
        // Being in the car is not enough: the animation has to be over before the driving keys are
        // tried.
        seated = RunUntil([this] { return IsDriving() && !IsTrue("player.IsInOutAnimationPlaying"); }, 6);
        if (seated) break;
    }
    bool drives = false;
    if (seated) {
        for (const char* key : {"W", "S"}) {
            const Vec3 parked = Read("car.position").As<Vec3>();
            Do("key {} down", key);
            drives = RunUntil([&] { return glm::distance(Read("car.position").As<Vec3>(), parked) > 2; }, 4);
            Do("key {} up", key);
            if (drives) break;
        }
    }
    // Only the loss of both is a fault, since scenery can block either; a single failure is just
    // printed. Exactly one of the two is false in that message, so !walks there means that the car
    // did drive.
    if (!walks && !drives) throw ScriptError("the player can neither walk nor drive the first car");
    if (!walks || !drives) {
        fmt::print(stderr, "wander: at {:.1f} s the player could {}\n", Time::Now(),
                   !walks   ? "drive but not walk"
                   : seated ? "get into the first car, which did not move"
                            : "not get into the first car");
    }
}

/// Lets go of every key, gamepad control and finger, so that what follows starts from rest.
void Wanderer::LetGo() {
    // The exchange empties each set before its commands run, so a command that throws can't leave
    // a stale set behind. The old set lives until its loop ends.
    for (const std::string& key : std::exchange(heldKeys_, {})) Do("key {} up", key);
    for (const std::string& control : std::exchange(heldPadControls_, {})) Do("pad {} 0", control);
    for (const int finger : std::exchange(fingersDown_, {})) Do("finger {} up", finger);
}
