/*
 * Holds the table of described types and the helpers that fill and search it. NewType adds an
 * entry under both its C++ type and its short name, and the other helpers add enumerators and
 * attributes or check the base. Lookups by name or C++ type return null for a type that has no
 * entry yet. The Describe functions at the end list the fields of the basic value types.
 */
#include "engine/core/type_info.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include <cxxabi.h>
#include <fmt/format.h>

#include "engine/core/guard.h"
#include "engine/core/type_builder.h"

namespace {

struct TypeTable {
    // Owns the descriptions. An unordered_map keeps its elements in place when it grows, so
    // pointers to them, such as those in `byName` and `TypeInfo::base`, stay valid.
    std::unordered_map<std::type_index, TypeInfo> byCppType;
    std::unordered_map<std::string_view, const TypeInfo*> byName;
};

TypeTable& Types() {
    static TypeTable types;
    return types;
}

template <class Info>
const Info* FindNamed(const std::vector<Info>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Info::name);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

// Comparing addresses is enough because the table holds one description per C++ type. A type
// counts as being itself.
bool TypeInfo::IsA(const TypeInfo& other) const { return this == &other || (base && base->IsA(other)); }

// Searches this type's own list and not its base's; if a name is listed twice, the first entry is
// found.
const MemberInfo* TypeInfo::OwnMember(std::string_view memberName) const { return FindNamed(members, memberName); }

const MethodInfo* TypeInfo::OwnMethod(std::string_view methodName) const { return FindNamed(methods, methodName); }

const TypeInfo* FindType(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : found->second;
}

const TypeInfo* FindType(const std::type_info& cppType) {
    const auto found = Types().byCppType.find(cppType);
    return found == Types().byCppType.end() ? nullptr : &found->second;
}

std::string ShortTypeName(const std::type_info& cppType) {
    // The demangler allocates its result with malloc, hence `free` as the deleter. If it fails,
    // the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(cppType.name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = demangled ? demangled.get() : cppType.name();
    // The search for the last scope stops at the first '<', so that scopes inside template
    // arguments are ignored: "a::Box<b::C>" becomes "Box<b::C>".
    const size_t scope = name.rfind("::", name.find('<'));
    return std::string(scope == std::string_view::npos ? name : name.substr(scope + 2));
}

TypeInfo& detail::NewType(const std::type_info& cppType) {
    TypeInfo& type = Types().byCppType[cppType];
    type.cppType = &cppType;
    type.name = ShortTypeName(cppType);
    // The key is a view of `type.name`, so that name must not change afterwards. If two types
    // share a short name, `emplace` keeps the first.
    Types().byName.emplace(type.name, &type);
    return type;
}

void detail::AddEnumerator(TypeInfo& type, int value, std::string_view signature) {
    // The signature ends in "Gear::Reverse]" for an enumerator, and in "(Gear)7]" for any other value.
    signature.remove_suffix(1);
    // Takes what follows the last colon, parenthesis or space: "Reverse" from "Gear::Reverse", but
    // "7" from "(Gear)7", which the digit test then drops.
    const std::string_view name = signature.substr(signature.find_last_of(":) ") + 1);
    if (!std::isdigit(static_cast<unsigned char>(name.front()))) type.enumerators.emplace_back(value, name);
}

void detail::AddAttribute(MemberInfo& member, bool hasAccessors, std::shared_ptr<const PropertyAttribute> attribute) {
    const PropertyAttribute& added = *attribute;
    // Compares the attributes' dynamic types, so two attributes of one class count as a repeat
    // whatever they contain.
    const bool repeated = std::ranges::any_of(member.attributes, [&](const auto& present) {
        const PropertyAttribute& other = *present;
        return typeid(other) == typeid(added);
    });
    // Checked before the attribute is added, so a refused one leaves the member's list unchanged.
    if ((repeated && !added.AllowsMultiple()) || (hasAccessors && !added.AllowsProperty())) {
        throw std::logic_error(fmt::format("{} cannot take this {}", member.name, ShortTypeName(typeid(added))));
    }
    member.attributes.push_back(std::move(attribute));
}

void detail::RequireBase(const TypeInfo& type, const TypeInfo& base) {
    if (!type.IsA(base)) throw FatalError(fmt::format("{}::Describe must call Base<{}>()", type.name, base.name));
}

void Describe(TypeBuilder<Vec2>& type) { type.Field("x", &Vec2::x).Field("y", &Vec2::y); }

void Describe(TypeBuilder<Vec3>& type) { type.Field("x", &Vec3::x).Field("y", &Vec3::y).Field("z", &Vec3::z); }

void Describe(TypeBuilder<Vec4>& type) {
    type.Field("x", &Vec4::x).Field("y", &Vec4::y).Field("z", &Vec4::z).Field("w", &Vec4::w);
}

// Member pointers tie each name to its component, so the result does not depend on the order in
// which glm stores them.
void Describe(TypeBuilder<Quat>& type) {
    type.Field("x", &Quat::x).Field("y", &Quat::y).Field("z", &Quat::z).Field("w", &Quat::w);
}

void Describe(TypeBuilder<Color>& type) {
    type.Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
}

void Describe(TypeBuilder<Pose>& type) { type.Field("position", &Pose::position).Field("rotation", &Pose::rotation); }

void Describe(TypeBuilder<Rect>& type) { type.Field("min", &Rect::min).Field("max", &Rect::max); }

template const TypeInfo& TypeOf<bool>();
template const TypeInfo& TypeOf<int>();
template const TypeInfo& TypeOf<float>();
template const TypeInfo& TypeOf<std::string>();
template const TypeInfo& TypeOf<Vec2>();
template const TypeInfo& TypeOf<Vec3>();
template const TypeInfo& TypeOf<Quat>();
template const TypeInfo& TypeOf<Color>();
