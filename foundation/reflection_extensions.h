#pragma once

#include "engine/core/type_builder.h"

namespace Quillfen::Utilities {

/// Which members a search by name sees: it needs one of the first two and one of the last two.
struct LookupFlags {
    bool instance = false;
    bool statics = false;
    bool publics = false;
    bool nonPublics = false;

    bool Admit(bool isStatic, bool isPublic) const {
        return (isStatic ? statics : instance) && (isPublic ? publics : nonPublics);
    }
};

inline constexpr LookupFlags kAnyInstanceMember{.instance = true, .publics = true, .nonPublics = true};

namespace ReflectionExtensions {

namespace detail {
Value ReadField(const Value& target, std::string_view fieldName, LookupFlags flags);
}

/// A data member of the target's own class, or a public one of a base; a `Value` takes one of any type.
/// Throws `std::invalid_argument` if there is none, and `CastError` if it is not a `T`: numbers are not converted.
template <class T = Value>
T GetFieldValue(const Value& target, std::string_view fieldName, LookupFlags flags) {
    Value field = detail::ReadField(target, fieldName, flags);
    if constexpr (std::same_as<T, Value>) {
        return field;
    } else {
        if (const T* exact = field.TryGet<T>()) return *exact;
        if (TypeOf<T>().kind == TypeKind::Reference && field.Is(TypeKind::Reference)) return field.As<T>();
        throw CastError(std::string(fieldName) + " is not a " + TypeOf<T>().name);
    }
}

/// Of that class or, failing that, of its nearest base that has one. Null if there is none.
const MethodInfo* GetDeepMethod(const TypeInfo& classType, std::string_view methodName, LookupFlags flags);

}  // namespace ReflectionExtensions

namespace ObjectExtensions {

/// Follows field names, each with an optional index as in "wheels[2]". Throws `std::invalid_argument` if anything on
/// the way is missing, the last value included.
Value GetChildObject(const Value& target, std::span<const std::string> childPath);

}  // namespace ObjectExtensions
}  // namespace Quillfen::Utilities
