#pragma once

#include <deque>
#include <stdexcept>
#include <utility>

namespace Quillfen::Utilities {

/// A stack that forgets its oldest entries once it is full.
template <class T>
class HistoryStack {
public:
    explicit HistoryStack(int capacity) : capacity_(capacity) {
        if (capacity < 0) throw std::invalid_argument("capacity is negative");
    }

    void Push(T item) {
        list_.push_front(std::move(item));
        if (list_.size() > capacity_) list_.pop_back();
    }

    /// With nothing left, `item` is reset.
    bool TryPop(T& item) {
        if (list_.empty()) {
            item = T();
            return false;
        }
        item = std::move(list_.front());
        list_.pop_front();
        return true;
    }

private:
    std::deque<T> list_;  // Newest first.
    size_t capacity_;
};

}  // namespace Quillfen::Utilities
