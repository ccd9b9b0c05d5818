#pragma once

#include <map>

#include "engine/core/value.h"
#include "tests/runner/words.h"

class SceneObject;

/// Reads and writes the running game by paths such as `car.Zolt_Door[1].State` or `Bank[name=Harbour].position.x`,
/// or `GalleryCar[CostPrice<=Money.Amount][least:CostPrice]`.
/// A path that passes through nothing yields none; one with a name that means nothing throws.
class Paths {
public:
    Value Read(std::string_view path) const;
    void Write(std::string_view path, const Value& value) const;
    /// From now on the name stands for the object at that path, or for the value as it is now.
    void Let(const std::string& name, std::string_view path);

    /// What `mix:NAME` reads from now on.
    void SetMixMeasures(std::map<std::string, Value, std::less<>> measures) { mix_ = std::move(measures); }

    /// What a word means when it is compared with `other` or assigned to it: a path's value, none, or its own text.
    Value Operand(const Word& word, const Value& other) const;

private:
    struct Step {
        std::string_view name;
        /// Each an index; `path=value` or another comparison, such as `path<=value`; or `least:path`.
        std::vector<std::string_view> selectors;
    };

    /// A value, and the way to change it. A getter yields a copy, so a change to a part is written back as a whole.
    struct Place {
        Value value;
        std::function<void(const Value&)> write;
    };
    using Places = std::vector<Place>;

    static std::vector<Step> Parse(std::string_view path);
    static std::optional<Place> MemberOf(const Place& holder, const std::string& name);
    static std::optional<Place> MemberNearby(const Place& holder, const std::string& name);
    static std::optional<Place> StaticOf(std::span<const Step> steps);
    static Places Elements(const Place& list);
    static Places Instances(const Step& step, const SceneObject* root, bool needAll);

    Place Find(std::string_view path) const;
    std::optional<Place> Named(std::string_view name) const;
    Place Follow(Place place, std::span<const Step> steps) const;
    Place Within(const Place& place, const Step& step) const;
    Place Pick(Places candidates, std::span<const std::string_view> selectors) const;
    Places Filter(Places candidates, std::string_view condition) const;
    /// The one with the smallest value at that path, or none.
    Places Least(Places candidates, std::string_view member) const;
    Value Count(std::string_view path) const;

    std::map<std::string, Value, std::less<>> names_;
    std::map<std::string, Value, std::less<>> mix_;
};
