#pragma once

#include "engine/input/actions.h"

/// The base of a typed view of one action map. `Receiver` is an interface with a handler for each action, which hears
/// of its start, performance and cancellation alike.
template <class Receiver>
class ActionMapView : public Object {
public:
    explicit ActionMapView(InputActionMap& map) : map_(map) {}

    InputActionMap& Get() const { return map_; }
    operator InputActionMap&() const { return map_; }
    void Enable() { map_.Enable(); }
    void Disable() { map_.Disable(); }
    bool Enabled() const { return map_.Enabled(); }

    void AddCallbacks(Ref<Receiver> receiver) {
        if (receiver && !IsRegistered(receiver)) receivers_.push_back(receiver);
    }
    void RemoveCallbacks(Ref<Receiver> receiver) { std::erase(receivers_, receiver); }
    /// Makes it the only receiver.
    void SetCallbacks(Ref<Receiver> receiver) {
        receivers_.clear();
        AddCallbacks(receiver);
    }

protected:
    using Handler = void (Receiver::*)(const InputAction&);

    /// Throws if the map has no such action.
    InputAction& Bind(std::string_view name, Handler handler) {
        InputAction& action = map_.Action(name);
        for (auto* event : {&action.started, &action.performed, &action.canceled}) {
            event->Add(this, [this, handler](const InputAction& source) { Dispatch(handler, source); });
        }
        return action;
    }

private:
    bool IsRegistered(Ref<Receiver> receiver) const { return std::ranges::count(receivers_, receiver) > 0; }

    void Dispatch(Handler handler, const InputAction& action) const {
        for (const Ref<Receiver> receiver : std::vector(receivers_)) {
            if (receiver && IsRegistered(receiver)) (*receiver.*handler)(action);
        }
    }

    InputActionMap& map_;
    std::vector<Ref<Receiver>> receivers_;
};
