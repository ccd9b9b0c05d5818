#pragma once

#include <memory>

namespace detail {
void RegisterRunState(void* slot, void (*reset)(void*));
}

/// Static state that belongs to one run of the game: made on first use, destroyed when the run ends.
///
///     static inline PerRun<Event<int>> OnChange;
///     OnChange->Raise(amount);
///
/// A static `Ref` needs no wrapper: its target dies with the run. Main thread only.
template <class T>
class PerRun {
public:
    constexpr PerRun() = default;
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*() {
        if (!value_) Create();
        return *value_;
    }
    T* operator->() { return &**this; }

    /// The value if this run has used it yet.
    T* Existing() { return value_.get(); }

private:
    void Create() {
        value_ = std::make_unique<T>();
        detail::RegisterRunState(this, [](void* slot) { static_cast<PerRun*>(slot)->value_.reset(); });
    }

    std::unique_ptr<T> value_;
};

/// Destroys every `PerRun` value, newest first, so that each outlives those whose constructors used it.
void ResetRunState();
