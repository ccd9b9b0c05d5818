#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

/// Appends the item unless the list already holds it. True if it was added.
template <class T>
bool AddOnce(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (std::ranges::find(list, item) != list.end()) return false;
    list.push_back(item);
    return true;
}
