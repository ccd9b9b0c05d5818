/*
 * Reads, writes and calls values whose type is known only at run time. A `Value` pairs an address
 * with a `TypeInfo`, and each operation goes through the function pointers found there. Lookups by
 * name start at the target of a reference and climb with `AsBase`, which adjusts the address at
 * each step. Parts taken from a value share its storage, so they stay valid after the value they
 * came from is gone. Assignment tries an exact copy first, then references, then conversion by
 * number or text.
 */
#include "engine/core/value.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/type_builder.h"

namespace {

// Reads `text` as the destination `type` would have it: a `bool` takes just the two words, an enum
// a name or a number. Whether the number fits is left to `setNumber`.
std::optional<long double> ParseNumber(const TypeInfo& type, std::string_view text) {
    if (type.kind == TypeKind::Bool) {
        return text == "true" || text == "false" ? std::optional<long double>(text == "true") : std::nullopt;
    }
    for (const auto& [number, name] : type.enumerators) {
        if (name == text) return number;
    }
    long double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12px" stops at the "p" and gives nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::string NumberText(const TypeInfo& type, long double number) {
    if (type.kind == TypeKind::Bool) return number != 0 ? "true" : "false";
    // An enum value without a name falls through and is written as digits.
    for (const auto& [value, name] : type.enumerators) {
        if (value == number) return name;
    }
    // The shortest digits that read back the same, and never an exponent.
    char text[400];
    const auto write = [&](auto exact) { return std::to_chars(text, std::end(text), exact, std::chars_format::fixed); };
    // Negative zero equals zero as well, so it does not come out as "-0".
    if (number == 0) return "0";
    if (type.kind != TypeKind::Real) return {text, write(number).ptr};
    // Narrowed first, because the shortest digits depend on the type: 0.1f gives "0.1", but the
    // same number as a `double` gives "0.10000000149011612".
    if (*type.cppType == typeid(float)) return {text, write(static_cast<float>(number)).ptr};
    return {text, write(static_cast<double>(number)).ptr};
}

}  // namespace

Value Value::ViewObject(Object* object) {
    if (!object) return {};
    const TypeInfo* own = FindType(typeid(*object));
    // `own` describes the most derived class, so it needs the address of the whole object, which
    // `dynamic_cast<void*>` yields. A class not described so far is seen as a plain `Object`.
    return own ? Value(*own, dynamic_cast<void*>(object), nullptr) : Value(TypeOf<Object>(), object, nullptr);
}

const TypeInfo& Value::Type() const {
    if (!type_) throw CastError("there is no value");
    return *type_;
}

Value Value::Target() const { return type_ && type_->target ? Part(type_->target(address_)) : *this; }

Object* Value::AsObject() const {
    const Value target = Target();
    return target && target.type_->toObject ? target.type_->toObject(target.address_) : nullptr;
}

// Climbs the bases until the description is the very same instance, moving the address along. Past
// the last base the value is none, which ends the recursion with null.
void* Value::AddressAs(const TypeInfo& type) const {
    if (!type_) return nullptr;
    return type_ == &type ? address_ : AsBase().AddressAs(type);
}

// The value must not be none, as `type_` is read unchecked.
Value Value::AsBase() const { return type_->base ? Value(*type_->base, type_->toBase(address_), storage_) : Value(); }

/// A view into this value must keep its storage alive.
Value Value::Part(Value part) const {
    if (!part.storage_) part.storage_ = storage_;
    return part;
}

Value Value::Snapshot() const {
    if (!type_) return {};
    // An object is not cloned: the snapshot refers to the live one and follows its later changes.
    if (type_->toObject) return Of(Ref<Object>(AsObject()));
    if (!type_->clone) throw CastError(type_->name + " cannot be copied");
    const std::shared_ptr<void> copy = type_->clone(address_);
    return {*type_, copy.get(), copy};
}

void Value::Assign(const Value& source) const {
    if (!TryAssign(source)) throw CastError(fmt::format("{} is not a valid {}", source.ToString(), Type().name));
}

// Returns false, leaving the destination alone, where no conversion applies; `Assign` turns that
// into an exception.
bool Value::TryAssign(const Value& source) const {
    const TypeInfo& type = Type();
    // A record derived from the destination's type also matches, and then only its base part is
    // copied.
    if (const void* same = source.AddressAs(type); same && type.assign) {
        type.assign(address_, same);
        return true;
    }
    if (type.kind == TypeKind::Reference) {
        // None or an empty reference clears the destination. A source such as the number 5 has a
        // target but no object, and is refused here; otherwise its null object would clear the
        // reference.
        return (!source.Target() || source.AsObject()) && type.setTarget(address_, source.AsObject());
    }
    if (!source || !type.setNumber) return false;
    // Numbers pass through `long double`, and the destination decides: 3.0 fits an `int`, 3.5 does
    // not.
    if (source.type_->getNumber) return type.setNumber(address_, source.type_->getNumber(source.address_));
    const auto* text = source.TryGet<std::string>();
    const auto number = text ? ParseNumber(type, *text) : std::nullopt;
    return number && type.setNumber(address_, *number);
}

std::string Value::ToString() const {
    const Value value = Target();
    if (!value) return "none";
    // Comes before the record case, so an object prints through its own `ToString` and not field
    // by field.
    if (const Object* object = value.AsObject()) return object->ToString();
    if (const auto* text = value.TryGet<std::string>()) return *text;
    if (value.type_->getNumber) return NumberText(*value.type_, value.type_->getNumber(value.address_));

    std::vector<std::string> parts;
    if (value.Is(TypeKind::List)) {
        for (size_t i = 0; i < value.Size(); ++i) parts.push_back(value.At(i).ToString());
        return fmt::format("[{}]", fmt::join(parts, ", "));
    }
    value.ForEachField([&](const MemberInfo&, const Value& field) { parts.push_back(field.ToString()); });
    // Fields holding 1 and 2.5 give "(1, 2.5)"; a record without fields gives its type name.
    return parts.empty() ? value.type_->name : fmt::format("({})", fmt::join(parts, ", "));
}

// Also throws for none, so callers may use `type_` freely afterwards. It does not look through
// references.
void Value::RequireList() const {
    if (!Is(TypeKind::List)) throw CastError(ToString() + " is not a list");
}

size_t Value::Size() const {
    RequireList();
    return type_->size(address_);
}

Value Value::At(size_t index) const { return index < Size() ? Part(type_->element(address_, index)) : Value(); }

void Value::Resize(size_t size) const {
    RequireList();
    if (!type_->resize(address_, size)) throw CastError(fmt::format("the list must have {} entries", Size()));
}

// The most derived class is searched first, so its member hides one of the same name in a base. An
// empty optional means no such member, while a contained none is a member that holds nothing.
std::optional<Value> Value::Member(std::string_view name) const {
    for (Value level = Target(); level; level = level.AsBase()) {
        if (const MemberInfo* member = level.type_->OwnMember(name)) return level.Part(member->get(level.address_));
    }
    return std::nullopt;
}

void Value::SetMember(std::string_view name, const Value& value) const {
    for (Value level = Target(); level; level = level.AsBase()) {
        const MemberInfo* member = level.type_->OwnMember(name);
        // A read-only member does not end the search; a base may have one of that name that can be
        // set.
        if (member && member->set) return member->set(level.address_, value);
    }
    throw std::invalid_argument(fmt::format("{} has no member {} that can be set", ToString(), name));
}

bool Value::TryCall(std::string_view method, std::span<const Value> arguments) const {
    for (Value level = Target(); level; level = level.AsBase()) {
        const MethodInfo* found = level.type_->OwnMethod(method);
        if (!found) continue;
        if (arguments.size() < found->parameterCount) {
            // Only too few arguments are refused. The first method of that name is decisive, so a
            // base's method with fewer parameters is not tried.
            throw std::invalid_argument(fmt::format("{} takes {} arguments", method, found->parameterCount));
        }
        found->invoke(level.address_, arguments);
        return true;
    }
    return false;
}

void Value::Call(std::string_view method, std::span<const Value> arguments) const {
    if (!TryCall(method, arguments))
        throw std::invalid_argument(fmt::format("{} has no method {}", ToString(), method));
}

void Value::ForEachMember(MemberKind kind, const std::function<void(const MemberInfo&, const Value&)>& visit) const {
    if (!type_) return;
    // Bases first, down to the none that ends the recursion. `ResetPlainState` relies on this
    // order being the same for each instance of a class.
    AsBase().ForEachMember(kind, visit);
    for (const MemberInfo& member : type_->members) {
        if (member.kind == kind) visit(member, Part(member.get(address_)));
    }
}

void ResetPlainState(Object& object) {
    const TypeInfo& type = object.Type();
    if (&type == &TypeOf<Object>() || !type.create) {
        throw std::logic_error(object.ToString() +
                               " is not described, or cannot be made afresh to show where it starts");
    }
    // Runs the class's real constructor. The instance must outlive `initial`, whose values may be
    // views into it.
    const std::unique_ptr<Object> fresh = type.create();
    std::vector<Value> initial;
    Value::ViewObject(fresh.get()).ForEachMember(MemberKind::State, [&initial](const MemberInfo&, const Value& value) {
        initial.push_back(value);
    });
    size_t next = 0;
    Value::ViewObject(&object).ForEachMember(MemberKind::State, [&](const MemberInfo&, const Value& value) {
        // The two walks are paired by position, so the index must advance for members that are
        // then skipped as well.
        const Value& start = initial[next++];
        const bool plain = start.Is(TypeKind::Bool) || start.Is(TypeKind::Integer) || start.Is(TypeKind::Real) ||
                           start.Is(TypeKind::Enum);
        if (plain) value.Assign(start);
    });
}
