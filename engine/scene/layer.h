#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

/// Sorts objects for cameras, lights and physics. There are 32 layers; a name takes one on first use.
enum class Layer : uint8_t { Default };

Layer LayerNamed(std::string_view name);

struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(std::initializer_list<Layer> layers) {
        LayerMask mask;
        for (const Layer layer : layers) mask.bits |= 1u << static_cast<int>(layer);
        return mask;
    }

    constexpr bool Contains(Layer layer) const { return (bits & Of({layer}).bits) != 0; }
    constexpr LayerMask With(Layer layer) const { return {bits | Of({layer}).bits}; }
    constexpr LayerMask Without(Layer layer) const { return {bits & ~Of({layer}).bits}; }
    bool operator==(const LayerMask&) const = default;
};
