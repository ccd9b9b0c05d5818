#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"

class Value;

/// The description of `T`, built on first use. Defined in type_builder.h.
template <class T>
const TypeInfo& TypeOf();

/// A note on a member, for tools that present it.
class PropertyAttribute {
public:
    virtual ~PropertyAttribute() = default;
    /// Whether a member may carry more than one attribute of this class.
    virtual bool AllowsMultiple() const { return false; }
    /// Whether a member with accessors may carry it, or only a plain field.
    virtual bool AllowsProperty() const { return true; }
};

/// The numbers that a field, or each number inside it, may hold when it is read from a file. A value outside them
/// would build nothing that works, or more than the machine can hold, so it is refused with the field's place.
class Bounded final : public PropertyAttribute {
public:
    constexpr Bounded(double least, double most) : least(least), most(most) {}

    double least;
    double most;
};

enum class MemberKind {
    Field,     ///< Scene data: copied with its object, read from and written to JSON.
    State,     ///< A data member that only the running game sets.
    Property,  ///< Computed by a getter.
    Static,
};

struct MemberInfo {
    std::string name;
    MemberKind kind = MemberKind::Field;
    bool isPublic = true;
    /// `self` is an instance of the declaring type, or null for a static.
    std::function<Value(void* self)> get;
    /// Empty for a read-only member.
    std::function<void(void* self, const Value&)> set;
    std::vector<std::shared_ptr<const PropertyAttribute>> attributes;

    template <class Attribute>
    const Attribute* FindAttribute() const {
        for (const auto& attribute : attributes) {
            if (const auto* match = dynamic_cast<const Attribute*>(attribute.get())) return match;
        }
        return nullptr;
    }
};

struct MethodInfo {
    std::string name;
    bool isStatic = false;
    bool isPublic = true;
    size_t parameterCount = 0;
    std::function<void(void* self, std::span<const Value> arguments)> invoke;
};

enum class TypeKind {
    Bool,
    Integer,
    Real,
    Text,
    Enum,
    List,       ///< `std::vector` or `std::array`.
    Reference,  ///< `Ref`.
    Shared,     ///< `std::shared_ptr`: a mesh, material or clip that copies have in common.
    Record,     ///< Any other class, with the members that its `Describe` lists.
};

/// All that generic code knows of a type. Use it through `Value`; the function pointers take raw instances.
struct TypeInfo {
    const std::type_info* cppType = nullptr;
    std::string name;  ///< Without namespaces.
    TypeKind kind = TypeKind::Record;
    void (*assign)(void* to, const void* from) = nullptr;   ///< Null if it cannot be copied.
    std::shared_ptr<void> (*clone)(const void*) = nullptr;  ///< Likewise.

    // Bool, Integer, Real and Enum.
    long double (*getNumber)(const void*) = nullptr;
    bool (*setNumber)(void*, long double) = nullptr;  ///< False if the number does not fit.
    std::vector<std::pair<int, std::string>> enumerators;

    // List.
    size_t (*size)(const void*) = nullptr;
    bool (*resize)(void*, size_t) = nullptr;  ///< False if the length is fixed, and another.
    Value (*element)(void*, size_t) = nullptr;

    // Reference and Shared.
    Value (*target)(const void*) = nullptr;
    bool (*setTarget)(void*, Object*) = nullptr;  ///< False if the object is of another class.

    // Record.
    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    std::vector<MemberInfo> members;  ///< Its own, without those of `base`.
    std::vector<MethodInfo> methods;
    int executionOrder = 0;
    std::unique_ptr<Object> (*create)() = nullptr;  ///< For default-constructible objects.
    Object* (*toObject)(void*) = nullptr;

    bool IsA(const TypeInfo& other) const;
    /// These search this type alone; walk `base` for the rest.
    const MemberInfo* OwnMember(std::string_view memberName) const;
    const MethodInfo* OwnMethod(std::string_view methodName) const;
};

/// Among the types described so far: those in use, and those that a `Registry` lists.
const TypeInfo* FindType(std::string_view name);
const TypeInfo* FindType(const std::type_info& cppType);

/// A class's name without namespaces or enclosing classes.
std::string ShortTypeName(const std::type_info& cppType);

namespace detail {
TypeInfo& NewType(const std::type_info& cppType);
void AddEnumerator(TypeInfo& type, int value, std::string_view signature);
void AddAttribute(MemberInfo& member, bool hasAccessors, std::shared_ptr<const PropertyAttribute> attribute);
void RequireBase(const TypeInfo& type, const TypeInfo& base);
}  // namespace detail
