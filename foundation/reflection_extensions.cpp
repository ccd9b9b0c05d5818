/*
 * Finds fields and methods by name at run time, starting at a class and walking up through its
 * bases, and follows paths of such names from object to object. GetChildObject gives each name to
 * Step, which splits off an index and reads the field through GetFieldValue and ReadField; the
 * result is the target for the next name. A field that cannot be found ends in an exception,
 * whereas GetDeepMethod reports failure with null.
 */
#include "foundation/reflection_extensions.h"

#include <fmt/format.h>

#include "foundation/string_extensions.h"

namespace Quillfen::Utilities {
namespace {

Value RequireTarget(const Value& value) {
    Value target = value.Target();
    if (!target) throw std::invalid_argument("target is missing");
    return target;
}

Value Step(const Value& target, const std::string& name) {
    std::string arrayName;
    int index = 0;
    const bool isElement = StringExtensions::TryParseArrayString(name, arrayName, index);
    Value field = ReflectionExtensions::GetFieldValue(target, isElement ? arrayName : name, kAnyInstanceMember);
    // A malformed index such as "wheels[x]" also lands here, having been looked up as a field name
    // with its brackets.
    if (!isElement) return field;
    // "wheels[-1]" parses as an index, so it gives an empty value here, which RequireTarget in
    // GetChildObject turns into an exception.
    return index < 0 ? Value() : field.At(index);
}

}  // namespace

Value ReflectionExtensions::detail::ReadField(const Value& target, std::string_view fieldName, LookupFlags flags) {
    const Value record = RequireTarget(target);
    for (const TypeInfo* type = &record.Type(); type; type = type->base) {
        const MemberInfo* member = type->OwnMember(fieldName);
        if (!member) continue;
        // A non-public member of a base stays out of reach even when the flags ask for
        // non-publics.
        const bool inReach = member->isPublic || type == &record.Type();
        const bool admitted =
            member->kind != MemberKind::Property && flags.Admit(member->kind == MemberKind::Static, member->isPublic);
        if (inReach && admitted) return record.Member(fieldName).value_or(Value());
        // The nearest declaration hides those further up, so one that is refused ends the search
        // instead of passing it on to the bases.
        break;
    }
    throw std::invalid_argument(fmt::format("{} has no field {}", record.Type().name, fieldName));
}

const MethodInfo* ReflectionExtensions::GetDeepMethod(const TypeInfo& classType, std::string_view methodName,
                                                      LookupFlags flags) {
    // Unlike in ReadField, a method that the flags refuse does not stop the search. Among
    // overloads the first in the list wins.
    for (const MethodInfo& method : classType.methods) {
        if (method.name == methodName && flags.Admit(method.isStatic, method.isPublic)) return &method;
    }
    return classType.base ? GetDeepMethod(*classType.base, methodName, flags) : nullptr;
}

Value ObjectExtensions::GetChildObject(const Value& target, std::span<const std::string> childPath) {
    Value current = RequireTarget(target);
    for (const std::string& name : childPath) current = RequireTarget(Step(current, name));
    return current;
}

}  // namespace Quillfen::Utilities
