#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/guard.h"

enum class ListenerId : uint32_t { None };

namespace detail {

/// The part of an `Event` that does not depend on its arguments, which travel as one opaque pointer.
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    void Remove(ListenerId id);
    /// Removes every listener of that owner.
    void Remove(const Object* owner);
    void Clear();
    bool HasListeners() const;

protected:
    ListenerId Insert(const Object* owner, std::function<void(void*)> call);
    void CallAll(void* arguments);

private:
    struct Listener {
        ListenerId id;
        ObjectId owner;
        std::function<void(void*)> call;

        bool IsLive() const { return id != ListenerId::None && (owner == ObjectId() || owner.Find()); }
    };

    void DropDead();

    std::vector<std::unique_ptr<Listener>> listeners_;  // Boxed, so that one can add another while it runs.
    uint32_t lastId_ = 0;
    int raising_ = 0;
};

}  // namespace detail

/// Calls its listeners in the order they were added. One added during a raise waits for the next; one removed during
/// a raise is not called. A listener goes when its owner dies, and an exception ends only the listener that threw.
template <class... Args>
class Event : public detail::ListenerList {
public:
    /// `listener` is a method of the owner, or anything callable. It takes the event's arguments, or none.
    template <std::derived_from<Object> Owner, class Listener>
    ListenerId Add(Owner* owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            return Insert(owner, Unpacking(std::bind_front(listener, owner)));
        } else {
            return Insert(owner, Unpacking(std::move(listener)));
        }
    }

    /// A listener without an owner stays until it is removed.
    template <class Listener>
    ListenerId Add(Listener listener) {
        return Insert(nullptr, Unpacking(std::move(listener)));
    }

    void Raise(Args... args) {
        std::tuple<Args&...> arguments(args...);
        CallAll(&arguments);
    }

private:
    template <class Listener>
    static auto Unpacking(Listener listener) {
        return [listener = std::move(listener)]([[maybe_unused]] void* arguments) mutable {
            if constexpr (std::invocable<Listener&, Args&...>) {
                std::apply(listener, *static_cast<std::tuple<Args&...>*>(arguments));
            } else {
                listener();
            }
        };
    }
};
