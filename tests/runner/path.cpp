/*
 * Turns textual paths into places, each a value with an optional way to write it back. A path is
 * cut into steps, its head is resolved as a known name, a static member or a class to search for,
 * and Follow walks the remaining steps from there. Selectors in brackets narrow the candidates of
 * a step, and a condition in them walks a path of its own from each candidate. Steps and selectors
 * are views into the path's text, which must outlive them. The names and mix measures kept in the
 * object last from one call to the next.
 */
#include "tests/runner/path.h"

#include "engine/core/parse.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/storage/store.h"
#include "tests/runner/class_search.h"
#include "tests/runner/comparison.h"

namespace {

// The prefixes are taken off before a path is parsed, so a store key or a mix name may itself hold
// dots and brackets.
constexpr std::string_view kStorePrefix = "store:";
constexpr std::string_view kCountPrefix = "count:";
constexpr std::string_view kLeastPrefix = "least:";
/// Longest first, so that "<=" is not read as "<".
constexpr std::string_view kFilterOperators[] = {"==", "!=", "<=", ">=", "=", "<", ">"};
constexpr std::string_view kMixPrefix = "mix:";

/// The first of these letters that is not inside brackets, or the end.
size_t FindOutsideBrackets(std::string_view text, std::string_view letters) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // The test comes before the depth changes, so an opening bracket can itself be the letter
        // found. Looking for "]" in `a[0]=1]`, the first one is met at depth 1 and passed over,
        // and the result is 6, the last one.
        if (depth == 0 && letters.find(text[i]) != std::string_view::npos) return i;
        depth += (text[i] == '[') - (text[i] == ']');
    }
    return text.size();
}

// The letter it stops at stays in the text, so the caller has to skip it.
std::string_view TakeUpTo(std::string_view& text, std::string_view letters) {
    const std::string_view taken = text.substr(0, FindOutsideBrackets(text, letters));
    text.remove_prefix(taken.size());
    return taken;
}

// The text is left alone when the prefix is missing, so several prefixes can be tried in turn.
bool Skip(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    if (found) text.remove_prefix(prefix.size());
    return found;
}

Value Stored(std::string_view key) {
    const auto stored = Store::Find(key);
    return stored ? std::visit([](const auto& value) { return Value::Of(value); }, *stored) : Value();
}

Value FirstInScene(std::string_view className) {
    const std::vector<Object*> found = FindByClass(className, nullptr, 1);
    return found.empty() ? Value() : Value::ViewObject(found.front());
}

/// The settings that are kept under the name of their class.
Object* SettingsAsset(const TypeInfo& type) {
    // Whether a class is an asset is learned from a throwaway instance, so a class that cannot be
    // created never counts as one.
    const bool isAsset = type.create && dynamic_cast<Asset*>(type.create().get());
    return isAsset ? Resources::detail::LoadAsset(type, type.name) : nullptr;
}

bool IsClass(std::string_view name) { return FindType(name) || FirstInScene(name); }

}  // namespace

Value Paths::Read(std::string_view path) const { return Find(path).value; }

void Paths::Write(std::string_view path, const Value& value) const {
    const Place place = Find(path);
    // Whatever `store:`, `count:`, `mix:` or a bare name yields has no writer and ends here.
    if (!place.write) throw ScriptError("{} is {} and cannot be set", path, place.value.ToString());
    place.write(value);
}

// The path is read before the name is entered, so a failing path adds no name, and a name may be
// redefined from its own old value.
void Paths::Let(const std::string& name, std::string_view path) { names_[name] = Read(path).Snapshot(); }

Value Paths::Operand(const Word& word, const Value& other) const {
    // The order of these tests decides the meaning: quotes make even `none` or a number plain
    // text, and a number is never looked up as a path.
    if (word.quoted) return Value::Of(word.text);
    if (word.text == "none") return {};
    if (ParseAs<double>(word.text)) return Value::Of(word.text);

    const std::string head = word.text.substr(0, word.text.find_first_of(".["));
    const bool prefixed =
        head.starts_with(kStorePrefix) || head.starts_with(kCountPrefix) || head.starts_with(kMixPrefix);
    // A label may well read "Bank", and an enumerator may share its name with a class.
    const bool plainName = head == word.text && (other.Is(TypeKind::Text) || other.Is(TypeKind::Enum));
    // Beside a text, `Bank` stays text, while `Bank.name` is still a path because its head is
    // shorter than the word. A name set by Let is a path even there; a built-in one such as `car`
    // is not.
    const bool isPath = prefixed || names_.contains(head) || (!plainName && (Named(head) || FindType(head)));
    return isPath ? Read(word.text) : Value::Of(word.text);
}

std::vector<Paths::Step> Paths::Parse(std::string_view path) {
    std::vector<Step> steps;
    std::string_view rest = path;
    // The body runs at least once, so an empty path makes one step without a name, which is
    // refused below just as a trailing dot is.
    do {
        Step& step = steps.emplace_back(Step{TakeUpTo(rest, ".[")});
        while (Skip(rest, "[")) {
            step.selectors.push_back(TakeUpTo(rest, "]"));
            if (!Skip(rest, "]")) throw ScriptError("a bracket in {} is not closed", path);
        }
    } while (Skip(rest, "."));
    // Text is left over when something other than a dot or bracket follows a selector, as in
    // `Bank[0]x`.
    if (!rest.empty() || std::ranges::count(steps, "", &Step::name) > 0) throw ScriptError("{} is not a path", path);
    return steps;
}

Paths::Place Paths::Find(std::string_view path) const {
    if (Skip(path, kStorePrefix)) return {Stored(path)};
    if (Skip(path, kCountPrefix)) return {Count(path)};
    if (Skip(path, kMixPrefix)) {
        const auto found = mix_.find(path);
        return {found == mix_.end() ? Value() : found->second};
    }

    // The span below only refers to these steps, so the vector has to live until the walk is done.
    const std::vector<Step> parsed = Parse(path);
    const std::span steps(parsed);
    // Known names win over static members, and those win over instances. A static member uses up
    // two steps, class and member, so its walk goes on from the third.
    if (const auto named = Named(steps[0].name)) return Follow(Within(*named, steps[0]), steps.subspan(1));
    if (const auto member = StaticOf(steps)) return Follow(Within(*member, steps[1]), steps.subspan(2));
    // The singleton templates describe no `Instance`; it is the one that the search finds.
    const size_t used = steps.size() > 1 && steps[1].name == "Instance" ? 2 : 1;
    return Follow(Pick(Instances(steps[0], nullptr, false), steps[0].selectors), steps.subspan(used));
}

std::optional<Paths::Place> Paths::Named(std::string_view name) const {
    // Names set by Let come first, so a script can give `car` or `time` a meaning of its own.
    if (const auto found = names_.find(name); found != names_.end()) return Place{found->second};
    if (name == "scene") return Place{Value::Of(Scenes::CurrentName())};
    if (name == "time") return Place{Value::Of(Time::Now())};
    if (name == "player") return Place{FirstInScene("Kel_EnterExitPlayer")};
    if (name == "car") return Place{FirstInScene("Zolt_SceneManager").Member("activePlayerVehicle").value_or(Value())};
    return std::nullopt;
}

std::optional<Paths::Place> Paths::StaticOf(std::span<const Step> steps) {
    if (steps.size() < 2) return std::nullopt;
    for (const TypeInfo* type = FindType(steps[0].name); type; type = type->base) {
        const MemberInfo* member = type->OwnMember(steps[1].name);
        // A member of that name that is not static does not end the search, which goes on through
        // the base classes.
        if (!member || member->kind != MemberKind::Static) continue;
        Place place{member->get(nullptr)};
        if (member->set) place.write = std::bind_front(member->set, nullptr);
        return place;
    }
    return std::nullopt;
}

Paths::Places Paths::Instances(const Step& step, const SceneObject* root, bool needAll) {
    Places places;
    // Without selectors the first match is enough, unless the caller counts. An index or a
    // condition may pick a later one, so then the search is not cut short.
    for (Object* object : FindByClass(step.name, root, needAll || !step.selectors.empty() ? SIZE_MAX : 1)) {
        places.push_back({Value::ViewObject(object)});
    }
    if (!places.empty()) return places;
    // A known class without instances gives an empty list, which reads as none, while a misspelt
    // name fails loudly.
    if (!IsClass(step.name)) throw ScriptError("there is no class or member named {}", step.name);
    // An asset lies under no scene object, so it is considered only when the search has no root.
    if (const TypeInfo* type = FindType(step.name); type && !root) {
        if (Object* settings = SettingsAsset(*type)) places.push_back({Value::ViewObject(settings)});
    }
    return places;
}

Paths::Place Paths::Follow(Place place, std::span<const Step> steps) const {
    for (const Step& step : steps) {
        // The walk ends at the first empty value, so the names after it are not checked.
        if (!place.value.Target()) return {};
        const std::string name(step.name);
        // The holder's own member wins, then one nearby, and only then is the name taken as a
        // class to search for beneath the object.
        std::optional<Place> member = MemberOf(place, name);
        if (!member) member = MemberNearby(place, name);

        if (member) {
            place = Within(*member, step);
        } else if (const SceneObject* object = SceneObjectOf(place.value)) {
            place = Pick(Instances(step, object, false), step.selectors);
        } else {
            throw ScriptError("{} has no member {}", place.value.Target().Type().name, name);
        }
    }
    return place;
}

std::optional<Paths::Place> Paths::MemberOf(const Place& holder, const std::string& name) {
    if (holder.value.Is(TypeKind::List) && name == "Count") return Place{Value::Of(holder.value.Size())};
    const std::optional<Value> member = holder.value.Member(name);
    if (!member) return std::nullopt;
    // Setting `Bank.position.x` changes x in a copy of the position, then hands that copy to the
    // writer of `position`, which sets it on the object and stops there. The holder is captured by
    // value because the writer outlives this call.
    return Place{*member, [holder, name](const Value& value) {
                     holder.value.SetMember(name, value);
                     // An object or a shared value is changed in place, so nothing has to be
                     // written back further up.
                     if (holder.value.AsObject() || holder.value.Is(TypeKind::Shared)) return;
                     if (!holder.write) throw ScriptError("{} is part of something that cannot be set", name);
                     holder.write(holder.value);
                 }};
}

/// A component answers for its object, and a widget for the label or button in it.
std::optional<Paths::Place> Paths::MemberNearby(const Place& holder, const std::string& name) {
    SceneObject* object = SceneObjectOf(holder.value);
    if (!object) return std::nullopt;
    if (auto* component = dynamic_cast<Component*>(holder.value.AsObject()); component && name == "enabled") {
        return Place{Value::Of(component->Enabled()),
                     [component](const Value& value) { component->SetEnabled(value.As<bool>()); }};
    }
    if (name != "text" && name != "interactable") return MemberOf({Value::ViewObject(object)}, name);
    // If no such widget is found, the result is empty and Follow goes on to search for a class of
    // that name.
    const std::vector<Object*> widget = FindByClass(name == "text" ? "Text" : "Selectable", object, 1);
    return widget.empty() ? std::nullopt : MemberOf({Value::ViewObject(widget.front())}, name);
}

Paths::Places Paths::Elements(const Place& list) {
    Places places;
    // An empty value has no elements, so an index into it gives none.
    for (size_t i = 0; list.value.Target() && i < list.value.Size(); ++i) {
        Place& element = places.emplace_back(Place{list.value.At(i)});
        if (!list.write) continue;
        // The element is changed inside the held list, and then the whole list goes back through
        // its own writer.
        element.write = [list, i](const Value& value) {
            list.value.At(i).Assign(value);
            list.write(list.value);
        };
    }
    return places;
}

Paths::Place Paths::Within(const Place& place, const Step& step) const {
    return step.selectors.empty() ? place : Pick(Elements(place), step.selectors);
}

Paths::Place Paths::Pick(Places candidates, std::span<const std::string_view> selectors) const {
    if (selectors.empty()) return candidates.empty() ? Place() : candidates.front();
    const std::optional<size_t> index = ParseAs<size_t>(selectors.front());
    // A selector that is not a number filters, and the next one works on what is left, so
    // `[State=1][0]` is the first match.
    if (!index) return Pick(Filter(std::move(candidates), selectors.front()), selectors.subspan(1));
    if (*index >= candidates.size()) return {};
    // Once an index has chosen a candidate, further selectors reach into it: `[2][1]` is the
    // second element of the third candidate.
    return selectors.size() == 1 ? candidates[*index] : Pick(Elements(candidates[*index]), selectors.subspan(1));
}

Paths::Places Paths::Filter(Places candidates, std::string_view condition) const {
    if (condition.starts_with(kLeastPrefix)) return Least(std::move(candidates), condition.substr(kLeastPrefix.size()));
    std::string_view wanted = condition;
    // Comparison signs inside brackets are passed over, so the path on the left may have selectors
    // of its own. `CostPrice<=Money.Amount` splits into `CostPrice` and `<=Money.Amount`.
    const std::string_view member = TakeUpTo(wanted, "=<>!");
    const auto op = std::ranges::find_if(kFilterOperators, [&](std::string_view op) { return wanted.starts_with(op); });
    if (op == std::end(kFilterOperators))
        throw ScriptError("[{}] is neither an index, least:path nor path, comparison and value", condition);
    wanted.remove_prefix(op->size());
    const std::string_view comparison = *op == "=" ? "==" : *op;
    const std::vector<Step> steps = Parse(member);
    std::erase_if(candidates, [&](const Place& candidate) {
        // The right side is worked out anew for each candidate, since its meaning depends on the
        // kind of value found. A path there starts from the top, not from the candidate.
        const Value found = Follow(candidate, steps).value;
        return !Holds(found, comparison, Operand({std::string(wanted)}, found));
    });
    return candidates;
}

Paths::Places Paths::Least(Places candidates, std::string_view member) const {
    const std::vector<Step> steps = Parse(member);
    const Place* least = nullptr;
    Value leastValue;
    for (const Place& candidate : candidates) {
        const Value value = Follow(candidate, steps).value;
        // Candidates whose value is none are passed over, and the strict comparison keeps the
        // first of equals: of 30, none, 20 and 20 the third wins.
        if (value.Target() && (!least || Holds(value, "<", leastValue))) {
            least = &candidate;
            leastValue = value;
        }
    }
    return least ? Places{*least} : Places{};
}

Value Paths::Count(std::string_view path) const {
    std::vector<Step> steps = Parse(path);
    const Step last = steps.back();
    const SceneObject* root = nullptr;
    if (steps.size() > 1) {
        // The step's name points into the path, so the difference is its offset, and one less
        // drops the dot: in `Bank.Door` the name starts at 5 and the root is the first 4 letters.
        root = SceneObjectOf(Read(path.substr(0, last.name.data() - path.data() - 1)));
        if (!root) return Value::Of(0);
    }
    Places counted = Instances(last, root, true);
    // Selectors act only as filters here, so a plain index is refused.
    for (const std::string_view condition : last.selectors) counted = Filter(std::move(counted), condition);
    return Value::Of(counted.size());
}
