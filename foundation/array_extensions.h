#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "engine/core/random.h"

namespace Quillfen::Utilities::ArrayExtensions {

namespace detail {

/// An action takes the element, with or without its index. An empty `std::function` or null pointer does nothing.
template <class Action, class Element>
void Visit(Action& action, Element&& element, int index) {
    if constexpr (requires { typename Action::result_type; } || std::is_pointer_v<Action>) {
        if (!action) return;
    }
    if constexpr (std::invocable<Action&, Element, int>) {
        action(std::forward<Element>(element), index);
    } else {
        action(std::forward<Element>(element));
    }
}

}  // namespace detail

/// -1 if there is none.
template <std::ranges::forward_range Array, class Item>
int IndexOf(const Array& array, const Item& item) {
    const auto found = std::find(std::begin(array), std::end(array), item);
    return found == std::end(array) ? -1 : static_cast<int>(std::distance(std::begin(array), found));
}

template <std::ranges::forward_range Array, class Item>
bool Contains(const Array& array, const Item& item) {
    return IndexOf(array, item) >= 0;
}

/// The length is read before every step, so the action may append or remove elements.
template <std::ranges::random_access_range Collection, class Action>
void ForEach(Collection&& collection, Action action, int startIndex = 0) {
    for (int i = startIndex; i < std::ranges::ssize(collection); ++i) detail::Visit(action, collection[i], i);
}

template <std::ranges::input_range Sequence, class Action>
    requires(!std::ranges::random_access_range<Sequence>)
void ForEach(Sequence&& enumeration, Action action) {
    for (auto&& element : enumeration) action(element);
}

/// The action may remove the element that it is given.
template <std::ranges::random_access_range Collection, class Action>
void ForEachReverse(Collection&& collection, Action action) {
    for (int i = static_cast<int>(std::ranges::ssize(collection)) - 1; i >= 0; --i)
        detail::Visit(action, collection[i], i);
}

template <std::ranges::random_access_range Collection>
std::ranges::range_value_t<Collection> RandomItem(const Collection& collection) {
    if (std::ranges::empty(collection)) throw std::out_of_range("there is no item to draw");
    return collection[Random::Range(0, static_cast<int>(std::ranges::ssize(collection)))];
}

/// Independent draws: an element may come up more than once.
template <std::ranges::random_access_range Collection>
auto RandomItems(const Collection& collection, int count) {
    std::vector<std::ranges::range_value_t<Collection>> items;
    std::generate_n(std::back_inserter(items), count, [&] { return RandomItem(collection); });
    return items;
}

/// Up to `count` elements in random order, no position twice.
template <std::ranges::random_access_range Collection>
auto RandomUniqueItems(const Collection& collection, int count) {
    std::vector<std::pair<float, size_t>> order;
    for (size_t i = 0; i < std::ranges::size(collection); ++i) order.emplace_back(Random::Value(), i);
    std::ranges::sort(order);

    std::vector<std::ranges::range_value_t<Collection>> items;
    for (int i = 0; i < count && i < std::ssize(order); ++i) items.push_back(collection[order[i].second]);
    return items;
}

/// The lazy sequence that `DistinctBy` returns. Each walk has its own set of the keys that it has seen.
template <std::ranges::view Source, class KeySelector>
class DistinctSequence {
public:
    class Iterator {
    public:
        using difference_type = std::ptrdiff_t;
        using value_type = std::ranges::range_value_t<Source>;

        explicit Iterator(DistinctSequence& sequence) : sequence_(&sequence), at_(sequence.source_.begin()) {
            SkipSeen();
        }

        decltype(auto) operator*() const { return *at_; }
        bool operator==(std::default_sentinel_t) const { return at_ == sequence_->source_.end(); }
        void operator++(int) { ++*this; }
        Iterator& operator++() {
            ++at_;
            SkipSeen();
            return *this;
        }

    private:
        void SkipSeen() {
            while (*this != std::default_sentinel && !seen_.insert(std::invoke(sequence_->keySelector_, *at_)).second)
                ++at_;
        }

        DistinctSequence* sequence_;
        std::ranges::iterator_t<Source> at_;
        std::unordered_set<std::remove_cvref_t<std::invoke_result_t<KeySelector&, value_type&>>> seen_;
    };

    DistinctSequence(Source source, KeySelector keySelector)
        : source_(std::move(source)), keySelector_(std::move(keySelector)) {}

    Iterator begin() { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    Source source_;
    KeySelector keySelector_;
};

/// The elements in their order, each only if no earlier one had the same key.
template <std::ranges::viewable_range Source, class KeySelector>
auto DistinctBy(Source&& source, KeySelector keySelector) {
    return DistinctSequence(std::views::all(std::forward<Source>(source)), std::move(keySelector));
}

}  // namespace Quillfen::Utilities::ArrayExtensions
