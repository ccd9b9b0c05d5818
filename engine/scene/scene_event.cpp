/*
 * Checks a listener's method when it is bound, and calls it by name when the event is raised. An
 * object given as argument is kept as a reference, apart from constants.
 */
#include "engine/scene/scene_event.h"

BoundCall BoundCall::Make(Object& target, std::string method, const Value& argument) {
    const TypeInfo* type = &target.Type();
    while (type && !type->OwnMethod(method)) type = type->base;
    if (!type) throw std::invalid_argument(target.ToString() + " describes no method " + method);

    Object* object = argument.AsObject();
    return {target, std::move(method), object ? Value() : argument, object};
}

void BoundCall::Invoke(std::span<const Value> eventArguments) const {
    if (!target) return;
    // The id tells whether an object was bound at all, which is a different question from whether
    // it still exists.
    const Value argument = objectArgument.Id() == ObjectId() ? constant : Value::Of(objectArgument);
    Guarded(target.Id(),
            [&] { Value::View(*target).Call(method, argument ? std::span(&argument, 1) : eventArguments); });
}

void BoundCall::Describe(TypeBuilder<BoundCall>& type) {
    type.Field("target", &BoundCall::target)
        .Field("method", &BoundCall::method)
        .Field("objectArgument", &BoundCall::objectArgument);
}
