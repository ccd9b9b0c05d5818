/*
 * Picks the strongest value among several bindings, where a binding reads one control or assembles
 * its parts, and a tracker gathers a control from the devices that have it. Processors run before
 * values are compared, so scaling can decide which device wins. A tracker keeps the sources it
 * found and searches again only once the device version has moved on.
 */
#include "engine/input/binding.h"

namespace {

// Squared lengths order the same way as lengths. On a tie the earlier value stays.
Vec2 Stronger(Vec2 a, Vec2 b) { return glm::dot(b, b) > glm::dot(a, a) ? b : a; }

// No filter admits every device, but an empty list admits none.
bool Allows(const DeviceFilter& devices, Ref<InputDevice> device) {
    return !devices || std::ranges::find(*devices, device) != devices->end();
}

}  // namespace

Vec2 InputProcessor::Apply(Vec2 value) const {
    switch (type) {
        case Type::Scale: return value * factor;
        case Type::ScaleVector2: return value * Vec2(x, y);
        case Type::Invert:
        case Type::InvertVector2: return -value;
        case Type::StickDeadzone: return WithoutDeadZone(value);
        case Type::Normalize: {
            // With min -1, max 1 and zero 0, an input of 0.5 has a share of 0.75 and comes out as
            // 0.5. With zero at -1 it would stay 0.75.
            const float share = InverseLerp(min, max, value.x);
            return {zero == min ? share : 2 * share - 1, 0};
        }
    }
    return value;
}

void InputProcessor::Describe(TypeBuilder<InputProcessor>& type) {
    using Self = InputProcessor;
    type.Field("type", &Self::type).Field("factor", &Self::factor).Field("x", &Self::x).Field("y", &Self::y);
    type.Field("min", &Self::min).Field("max", &Self::max).Field("zero", &Self::zero);
}

Vec2 Process(Vec2 value, std::span<const InputProcessor> processors) {
    for (const InputProcessor& processor : processors) value = processor.Apply(value);
    return value;
}

Vec2 ControlTracker::Source::Read() const {
    const bool isStick = device->Layout().controls[x].kind == ControlLayout::Kind::Stick;
    if (y) {
        // A whole stick loses its dead zone by its length, not axis by axis, so a slight sideways
        // tilt during a strong push still counts.
        const Vec2 vector(device->Read(x), device->Read(*y));
        return isStick ? WithoutDeadZone(vector) : vector;
    }
    const float value = isStick ? WithoutDeadZone(device->Read(x)) : device->Read(x);
    // For "/down" half is -1: an axis at -0.8 gives 0.8, while one at 0.8 gives -0.8, which is cut
    // to 0.
    return {half == 0 ? value : std::max(0.0f, value * half), 0};
}

// An exact name wins, then a pair of axes, then half an axis. Where a layout has only the two
// axes, "leftStick/up" becomes "leftStick/y" with sign 1.
std::optional<ControlTracker::Source> ControlTracker::Locate(InputDevice& device, const std::string& control) {
    const DeviceLayout& layout = device.Layout();
    if (const auto single = layout.Find(control)) return Source{device, *single};
    if (const auto x = layout.Find(control + "/x")) return Source{device, *x, layout.Find(control + "/y")};

    struct Half {
        std::string_view suffix;
        const char* axis;
        float sign;
    };
    for (const Half& half : {Half{"/right", "/x", 1}, {"/left", "/x", -1}, {"/up", "/y", 1}, {"/down", "/y", -1}}) {
        if (!control.ends_with(half.suffix)) continue;
        const auto axis = layout.Find(control.substr(0, control.size() - half.suffix.size()) + half.axis);
        if (axis) return Source{device, *axis, std::nullopt, half.sign};
    }
    return std::nullopt;
}

void ControlTracker::Resolve(std::string_view path) const {
    // Noted even if nothing is found below, so that an absent control is not searched for on every
    // read.
    version_ = InputDevices::Version();
    sources_.clear();
    // Only the first slash splits the path, since a control's name may contain more. A path
    // without one has no sources and reads as zero.
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) return;
    for (const auto& device : InputDevices::All()) {
        if (!device->Layout().Matches(path.substr(0, slash))) continue;
        if (const auto source = Locate(*device, std::string(path.substr(slash + 1)))) sources_.push_back(*source);
    }
}

Vec2 ControlTracker::Read(std::string_view path, std::span<const InputProcessor> processors,
                          const DeviceFilter& devices) const {
    if (version_ != InputDevices::Version()) Resolve(path);
    Vec2 strongest;
    for (const Source& source : sources_) {
        if (Allows(devices, source.device)) strongest = Stronger(strongest, Process(source.Read(), processors));
    }
    return strongest;
}

bool ControlBinding::Matches(const BindingMask& mask) const {
    return (mask.group.empty() || mask.group == group) && (mask.path.empty() || mask.path == path);
}

Vec2 ControlBinding::ReadControl(const BindingMask& mask, const DeviceFilter& devices) const {
    return Matches(mask) ? tracker.Read(path, processors, devices) : Vec2();
}

void ControlBinding::Describe(TypeBuilder<ControlBinding>& type) {
    type.Field("name", &ControlBinding::name).Field("path", &ControlBinding::path);
    type.Field("group", &ControlBinding::group).Field("processors", &ControlBinding::processors);
}

// For a composite the mask is tested against the parts. The composite's own group and path play no
// role.
Vec2 InputBinding::Read(const BindingMask& mask, const DeviceFilter& devices) const {
    if (composite == Composite::None) return ReadControl(mask, devices);

    const bool digital = composite == Composite::Vector2 && mode != Mode::Analog;
    const auto part = [&](std::string_view partName) {
        // The first part of that name counts, and a missing one gives 0.
        const auto found = std::ranges::find(parts, partName, &ControlBinding::name);
        const float value = found == parts.end() ? 0 : found->ReadControl(mask, devices).x;
        return digital ? static_cast<float>(value >= kPressPoint) : value;
    };
    if (composite == Composite::Axis) {
        // Opposite parts cancel out, and a minValue of 0 keeps the axis from going negative. The
        // composite's processors run after those of its parts.
        return Process({std::clamp(part("positive") - part("negative"), minValue, 1.0f), 0}, processors);
    }
    Vec2 vector(part("right") - part("left"), part("up") - part("down"));
    // Up and right together make (1, 1), shortened here to about (0.71, 0.71). Zero is left out
    // because normalizing it would divide by zero.
    if (mode == Mode::DigitalNormalized && vector != Vec2()) vector = glm::normalize(vector);
    return Process(vector, processors);
}

void InputBinding::Describe(TypeBuilder<InputBinding>& type) {
    type.Base<ControlBinding>().Field("composite", &InputBinding::composite).Field("parts", &InputBinding::parts);
    type.Field("minValue", &InputBinding::minValue).Field("mode", &InputBinding::mode);
}

Vec2 ReadStrongest(std::span<const InputBinding> bindings, const BindingMask& mask, const DeviceFilter& devices) {
    Vec2 strongest;
    for (const InputBinding& binding : bindings) strongest = Stronger(strongest, binding.Read(mask, devices));
    return strongest;
}
