/*
 * Gives each new name the next free layer number, in a list that lasts for the process and not
 * just for one run.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

Layer LayerNamed(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    const auto index = std::ranges::find(names, name) - names.begin();
    // Reached only by a new name once all 32 bits of a mask are taken; known names still resolve.
    if (index == 32) throw std::length_error("no layer is left for " + std::string(name));
    if (index == std::ssize(names)) names.emplace_back(name);
    return static_cast<Layer>(index);
}
