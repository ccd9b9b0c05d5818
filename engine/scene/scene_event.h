#pragma once

#include "engine/core/event.h"
#include "engine/core/type_builder.h"

/// A listener as scene data: a described method, and the object to call it on.
struct BoundCall {
    Ref<Object> target;
    std::string method;
    /// At most one of these is set; with neither, the method gets the event's own arguments.
    Value constant;
    Ref<Object> objectArgument;

    void Invoke(std::span<const Value> eventArguments) const;

    static BoundCall Make(Object& target, std::string method, const Value& argument);
    static void Describe(TypeBuilder<BoundCall>& type);
};

/// An event that scene data can listen to as well as code. Bound calls are copied with their object tree, run first,
/// and are not removed by `Clear`.
template <class... Args>
class SceneEvent : public Event<Args...> {
public:
    /// Throws if the target's description lists no such method.
    void Bind(Object& target, std::string method) { bound_.push_back(BoundCall::Make(target, std::move(method), {})); }

    template <class Argument>
    void Bind(Object& target, std::string method, Argument&& argument) {
        const Value value = Value::Of(std::forward<Argument>(argument));
        bound_.push_back(BoundCall::Make(target, std::move(method), value));
    }

    void Raise(Args... args) {
        for (size_t i = 0, count = bound_.size(); i < count; ++i) {
            BoundCall(bound_[i]).Invoke(std::array<Value, sizeof...(Args)>{Value::Of(args)...});
        }
        Event<Args...>::Raise(args...);
    }

    static void Describe(TypeBuilder<SceneEvent>& type) { type.Field("bound", &SceneEvent::bound_); }

private:
    std::vector<BoundCall> bound_;
};
