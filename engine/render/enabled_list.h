/*
 * Keeps pointers in one dense array, with a map from each to its place, so that adding and
 * removing take constant time on average.
 */
#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/per_run.h"

/// The enabled components of one class, in no particular order. Each adds and removes itself.
template <class T>
class EnabledList {
public:
    static std::span<const T* const> All() { return list_->items; }

    static void Add(const T& item) {
        list_->places[&item] = list_->items.size();
        list_->items.push_back(&item);
    }

    // The last item fills the gap. Erasing must come last: if the item is itself the last, the
    // line before writes its entry again.
    static void Remove(const T& item) {
        auto& [items, places] = *list_;
        const size_t place = places.at(&item);
        items[place] = items.back();
        places[items[place]] = place;
        items.pop_back();
        places.erase(&item);
    }

private:
    struct List {
        std::vector<const T*> items;
        std::unordered_map<const T*, size_t> places;
    };

    static inline PerRun<List> list_;
};
