/*
 * Keeps listeners in order and lets them add or remove listeners while they are being called.
 * Removal only marks an entry with the id None; marked entries, and those whose owner has died,
 * are erased when no raise is under way, so the indexes and references in CallAll stay valid.
 */
#include "engine/core/event.h"

#include <algorithm>

#include "engine/core/scope_exit.h"

namespace detail {

ListenerId ListenerList::Insert(const Object* owner, std::function<void(void*)> call) {
    // Also clears out what was removed during an earlier raise.
    DropDead();
    const ListenerId id{++lastId_};
    listeners_.push_back(std::make_unique<Listener>(Listener{id, owner ? owner->Id() : ObjectId(), std::move(call)}));
    return id;
}

void ListenerList::Remove(ListenerId id) {
    for (const auto& listener : listeners_) {
        if (listener->id == id) listener->id = ListenerId::None;
    }
    DropDead();
}

void ListenerList::Remove(const Object* owner) {
    for (const auto& listener : listeners_) {
        if (listener->owner == owner->Id()) listener->id = ListenerId::None;
    }
    DropDead();
}

void ListenerList::Clear() {
    for (const auto& listener : listeners_) listener->id = ListenerId::None;
    DropDead();
}

bool ListenerList::HasListeners() const { return std::ranges::any_of(listeners_, &Listener::IsLive); }

void ListenerList::CallAll(void* arguments) {
    // A count and not a flag, because a listener may raise the same event again.
    ++raising_;
    // Runs on exceptions too: Guarded lets a FatalError through, and a count left above zero would
    // stop all later erasing.
    const ScopeExit done([this] { --raising_; });
    // The count is taken before the first call, so listeners appended by a call are not reached.
    for (size_t i = 0, count = listeners_.size(); i < count; ++i) {
        const Listener& listener = *listeners_[i];
        if (listener.IsLive()) Guarded(listener.owner, [&] { listener.call(arguments); });
    }
}

void ListenerList::DropDead() {
    if (raising_ == 0) std::erase_if(listeners_, [](const auto& listener) { return !listener->IsLive(); });
}

}  // namespace detail
