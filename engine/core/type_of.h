/*
 * Builds the runtime description of a C++ type from what the compiler knows of it. `TypeOf` runs
 * `BuildType` once per type, which takes an entry from `NewType`, adds copying where the type
 * allows it, and picks one filling function by the kind of type. The filling functions store
 * captureless lambdas that cast a raw pointer straight back to `T`, so whoever calls them must
 * pass the address of exactly that type. Records go further and let a `Describe` function list
 * their members through a `TypeBuilder`.
 */
#pragma once

// How each kind of C++ type fills in its `TypeInfo`. Include type_builder.h, not this file.

#include "engine/core/type_builder.h"

namespace detail {

// Matches templates whose parameters are all types, which is why `std::array`, with its length,
// needs `kIsArray`.
template <class T, template <class...> class Template>
inline constexpr bool kIsInstanceOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsInstanceOf<Template<Args...>, Template> = true;

template <class T>
inline constexpr bool kIsArray = false;
template <class T, size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;

template <class T>
concept DescribesItself = requires(TypeBuilder<T>& builder) { T::Describe(builder); };

// Has no body, as it serves only inside `decltype`: from the address of a `Describe` it deduces
// the class whose builder that function takes.
template <class Owner>
Owner* DescribedClass(void (*)(TypeBuilder<Owner>&));

// The text spells out `kValue`, so for an enumerator it contains its name, which `AddEnumerator`
// receives.
template <auto kValue>
const char* Signature() {
    return __PRETTY_FUNCTION__;
}

// `T` is the stored type and `Number` the arithmetic type behind it; they differ for an enum.
template <class T, class Number>
void FillNumber(TypeInfo& type, TypeKind kind) {
    type.kind = kind;
    type.getNumber = [](const void* self) -> long double { return static_cast<Number>(*static_cast<const T*>(self)); };
    type.setNumber = [](void* self, long double number) {
        using Limits = std::numeric_limits<Number>;
        // Written as a negation so that NaN, which fails both comparisons, is refused too.
        // Infinity lies beyond `max()` and is refused as well.
        if (!(number >= Limits::lowest() && number <= Limits::max())) return false;
        // For an `int`, 2.0 passes and 2.5 does not.
        if (Limits::is_integer && number != std::floor(number)) return false;
        *static_cast<T*>(self) = static_cast<T>(static_cast<Number>(number));
        return true;
    };
}

template <class T, int... kValues>
void FillEnum(TypeInfo& type, std::integer_sequence<int, kValues...>) {
    FillNumber<T, std::underlying_type_t<T>>(type, TypeKind::Enum);
    int value = 0;
    // The pack expands in order, so `value` counts along with `kValues` as long as the sequence
    // starts at 0.
    for (const char* signature : {Signature<static_cast<T>(kValues)>()...}) AddEnumerator(type, value++, signature);
}

template <class T>
void FillList(TypeInfo& type) {
    type.kind = TypeKind::List;
    type.size = [](const void* self) { return static_cast<const T*>(self)->size(); };
    // A view of the element itself, so writing to it changes the list. The index is not checked
    // here; `Value::At` does that.
    type.element = [](void* self, size_t index) { return Value::View((*static_cast<T*>(self))[index]); };
    type.resize = [](void* self, size_t size) {
        T& list = *static_cast<T*>(self);
        // An array skips this, so the comparison below succeeds only for its own length: three
        // entries asked to become four give false and stay as they are.
        if constexpr (!kIsArray<T>) list.resize(size);
        return list.size() == size;
    };
}

// The unnamed pointer is null and is there only so that `T` can be deduced from the `Ref`.
template <class T>
void FillReference(TypeInfo& type, const Ref<T>*) {
    type.kind = TypeKind::Reference;
    type.target = [](const void* self) { return Value::ViewObject(static_cast<const Ref<T>*>(self)->Id().Find()); };
    type.setTarget = [](void* self, Object* object) {
        T* target = dynamic_cast<T*>(object);
        // A null `object` passes and clears the reference; only an object of the wrong class is
        // refused.
        if (object && !target) return false;
        *static_cast<Ref<T>*>(self) = target;
        return true;
    };
}

template <class T>
void FillShared(TypeInfo& type, const std::shared_ptr<T>*) {
    type.kind = TypeKind::Shared;
    type.target = [](const void* self) {
        // Views are of non-const values, hence the cast. Writing through one changes the object
        // for everyone who shares it.
        auto* target = const_cast<std::remove_const_t<T>*>(static_cast<const std::shared_ptr<T>*>(self)->get());
        return target ? Value::View(*target) : Value();
    };
}

/// A forgotten `Base` would silently leave fields out of every copy. GCC can list a class's bases, so it checks.
template <class... Bases>
void RequireBases([[maybe_unused]] const TypeInfo& type) {
    (..., [&] {
        // Bases without a `Describe` of their own are passed over.
        if constexpr (DescribesItself<Bases>) RequireBase(type, TypeOf<Bases>());
    }());
}

template <class T>
void FillRecord(TypeInfo& type) {
    if constexpr (std::derived_from<T, Object>) {
        // The cast moves the address where `Object` is not at the start of `T`; reinterpreting the
        // raw pointer would not.
        type.toObject = [](void* self) -> Object* { return static_cast<T*>(self); };
        if constexpr (std::default_initializable<T>) {
            type.create = []() -> std::unique_ptr<Object> { return std::unique_ptr<Object>(std::make_unique<T>()); };
        }
    }
    TypeBuilder<T> builder(type);
    if constexpr (DescribesItself<T>) {
        T::Describe(builder);
#ifndef __clang__
        RequireBases<__bases(T)...>(type);
#endif
    } else if constexpr (requires { DescribedClass(&T::Describe); }) {
        // `T` only inherits a `Describe`, made for an ancestor's builder. It gets that ancestor as
        // its base and lists no members of its own.
        builder.template Base<std::remove_pointer_t<decltype(DescribedClass(&T::Describe))>>();
    } else if constexpr (requires { Describe(builder); }) {
        Describe(builder);
    }
}

template <class T>
const TypeInfo& BuildType() {
    TypeInfo& type = NewType(typeid(T));
    if constexpr (std::is_copy_assignable_v<T>) {
        type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }
    if constexpr (std::is_copy_assignable_v<T> && std::is_copy_constructible_v<T>) {
        type.clone = [](const void* from) -> std::shared_ptr<void> {
            return std::make_shared<T>(*static_cast<const T*>(from));
        };
    }
    // Must come before the arithmetic test, since `bool` is arithmetic and integral too.
    if constexpr (std::same_as<T, bool>) {
        FillNumber<T, T>(type, TypeKind::Bool);
    } else if constexpr (std::is_arithmetic_v<T>) {
        FillNumber<T, T>(type, std::integral<T> ? TypeKind::Integer : TypeKind::Real);
    } else if constexpr (std::is_enum_v<T>) {
        // Tries the values 0 to 31; an enumerator outside that range gets no name.
        FillEnum<T>(type, std::make_integer_sequence<int, 32>());
    } else if constexpr (std::same_as<T, std::string>) {
        type.kind = TypeKind::Text;
    } else if constexpr (kIsInstanceOf<T, std::vector> || kIsArray<T>) {
        FillList<T>(type);
    } else if constexpr (kIsInstanceOf<T, Ref>) {
        FillReference(type, static_cast<T*>(nullptr));
    } else if constexpr (kIsInstanceOf<T, std::shared_ptr>) {
        FillShared(type, static_cast<T*>(nullptr));
    } else {
        FillRecord<T>(type);
    }
    return type;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    // Generic code compares types by the address of this one instance. A `Describe` must not ask
    // for `TypeOf` of the type being built, as re-entering the initialisation of a static is
    // undefined.
    static const TypeInfo& type = detail::BuildType<T>();
    return type;
}

// The types that nearly every description uses are compiled once.
extern template const TypeInfo& TypeOf<bool>();
extern template const TypeInfo& TypeOf<int>();
extern template const TypeInfo& TypeOf<float>();
extern template const TypeInfo& TypeOf<std::string>();
extern template const TypeInfo& TypeOf<Vec2>();
extern template const TypeInfo& TypeOf<Vec3>();
extern template const TypeInfo& TypeOf<Quat>();
extern template const TypeInfo& TypeOf<Color>();
