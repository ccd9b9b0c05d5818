/*
 * Computes named axes from the bindings in a table that is read from the game's resources on first
 * use. `Axis` eases its keys over time, `AxisRaw` takes them as they are, and both then let an
 * analog binding win if it is stronger. The eased value is kept in the table's entry, so it moves
 * only when `Axis` is called.
 */
#include <fmt/format.h>

#include "engine/core/guard.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/input/binding.h"
#include "engine/input/input.h"
#include "engine/scene/resources.h"

namespace {

struct NamedAxis {
    std::string name;
    std::vector<InputBinding> keys;
    std::vector<InputBinding> analog;
    float sensitivity = 3;  ///< Per second, towards a held key.
    float gravity = 3;      ///< Per second, back to rest.

    float eased = 0;
    std::optional<double> easedAt;

    /// Catches up on the time since it was last read, so that an axis which nobody reads costs nothing.
    float EasedKeys() {
        const double now = Time::RealNow();
        // Stores the new time and takes the old one in a single step; a first read counts as one
        // frame long. At a sensitivity of 3, a read 0.1 s after the last moves the value by up to
        // 0.3.
        const auto elapsed = static_cast<float>(now - std::exchange(easedAt, now).value_or(now - Time::RealDelta()));
        const float target = ReadStrongest(keys).x;
        // Reversing direction starts from rest: at 0.8 with a target of -1, the value drops to 0
        // before it moves. A released key has a target of 0, so the product is 0 and the value
        // eases back.
        if (target * eased < 0) eased = 0;
        return eased = MoveTowards(eased, target, (target == 0 ? gravity : sensitivity) * elapsed);
    }

    // Compares sizes and keeps the sign: an analog -0.6 beats a key's 0.5. On a tie the keys win.
    float WithAnalog(float keyValue) const {
        const float analogValue = ReadStrongest(analog).x;
        return std::abs(analogValue) > std::abs(keyValue) ? analogValue : keyValue;
    }

    // `eased` and `easedAt` are left out because they are running state, not settings.
    static void Describe(TypeBuilder<NamedAxis>& type) {
        type.Field("name", &NamedAxis::name).Field("keys", &NamedAxis::keys).Field("analog", &NamedAxis::analog);
        type.Field("sensitivity", &NamedAxis::sensitivity).Field("gravity", &NamedAxis::gravity);
    }
};

struct AxisTable {
    std::vector<NamedAxis> axes;

    static void Describe(TypeBuilder<AxisTable>& type) { type.Field("axes", &AxisTable::axes); }
};

PerRun<AxisTable> table;

constexpr const char* kAssetName = "InputAxes";

// The pointer leads into the table's vector, so it holds only until the table is replaced.
NamedAxis* LookUp(std::string_view name) {
    if (table->axes.empty()) *table = Resources::Read<AxisTable>(kAssetName);
    const auto found = std::ranges::find(table->axes, name, &NamedAxis::name);
    return found == table->axes.end() ? nullptr : &*found;
}

NamedAxis& FindAxis(std::string_view name) {
    NamedAxis* axis = LookUp(name);
    if (!axis) throw std::invalid_argument("there is no input axis named " + std::string(name));
    return *axis;
}

}  // namespace

void Input::RequireAxes(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (!LookUp(name)) {
            const auto file = Resources::Directory() / fmt::format("{}.json", kAssetName);
            throw FatalError(
                fmt::format("{}: there is no axis named \"{}\", which the game reads", file.string(), name));
        }
    }
}

float Input::Axis(std::string_view name) {
    NamedAxis& axis = FindAxis(name);
    return axis.WithAnalog(axis.EasedKeys());
}

float Input::AxisRaw(std::string_view name) {
    // Leaves the eased value and its time untouched, so raw reads do not disturb `Axis`.
    const NamedAxis& axis = FindAxis(name);
    return axis.WithAnalog(ReadStrongest(axis.keys).x);
}
