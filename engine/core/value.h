#pragma once

#include <optional>
#include <stdexcept>

#include "engine/core/type_info.h"

/// A value could not be read, or written, as the type that was asked for.
class CastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value of any described type: a view of a live one, or one that it keeps alive itself. Copies share it.
/// Include type_builder.h to make or unwrap one.
class Value {
public:
    /// "None": an empty reference, or nothing at all.
    Value() = default;

    /// Holds a copy; a string literal as a `std::string`, and an object as a `Ref` to it.
    template <class T>
    static Value Of(T&& value) {
        using Plain = std::remove_cvref_t<T>;
        if constexpr (std::same_as<Plain, Value>) {
            return value;
        } else if constexpr (std::derived_from<Plain, Object>) {
            return Of(Ref<Plain>(value));
        } else if constexpr (std::convertible_to<T, std::string_view> && !std::same_as<Plain, std::string>) {
            return Of(std::string(value));
        } else {
            auto copy = std::make_shared<Plain>(std::forward<T>(value));
            return {TypeOf<Plain>(), copy.get(), copy};
        }
    }

    /// Reads and writes `value` in place, so it must not outlive it. An object is seen as its own class.
    template <class T>
    static Value View(T& value) {
        if constexpr (std::derived_from<T, Object>) {
            return ViewObject(&value);
        } else {
            return {TypeOf<T>(), &value, nullptr};
        }
    }
    static Value ViewObject(Object* object);

    explicit operator bool() const { return type_ != nullptr; }
    /// Throws for none.
    const TypeInfo& Type() const;
    bool Is(TypeKind kind) const { return type_ && type_->kind == kind; }

    /// What a `Ref` or shared pointer points to, or none. Any other value is its own target.
    Value Target() const;
    /// The object that this is or refers to, or null.
    Object* AsObject() const;

    /// The value itself if it is exactly a `T`, or a record derived from one.
    template <class T>
    T* TryGet() const {
        return static_cast<T*>(AddressAs(TypeOf<T>()));
    }

    /// A copy, converted as by `Assign`.
    template <class T>
    T As() const {
        T result{};
        View(result).Assign(*this);
        return result;
    }

    /// Keeps the value as it is now; of an object, a `Ref`. Throws if it cannot be copied.
    Value Snapshot() const;

    /// Copies `source` into this value. Numbers convert to each other if they fit, text parses as a number, boolean or
    /// enumerator, and a reference takes any object of a fitting class. Anything else throws `CastError`.
    void Assign(const Value& source) const;

    /// A number, "true" or "false", text, an enumerator's or object's name, "none", or a list's or record's parts.
    std::string ToString() const;

    // Lists.
    size_t Size() const;
    /// None beyond the end.
    Value At(size_t index) const;
    void Resize(size_t size) const;

    // Records. These look through a reference and include base classes; setting and calling throw on a wrong name.
    std::optional<Value> Member(std::string_view name) const;
    void SetMember(std::string_view name, const Value& value) const;
    /// Arguments beyond the method's parameters are dropped. False if there is no such method.
    bool TryCall(std::string_view method, std::span<const Value> arguments = {}) const;
    void Call(std::string_view method, std::span<const Value> arguments = {}) const;

    /// Visits the scene-data fields, base classes first, each with its current value.
    void ForEachField(const std::function<void(const MemberInfo&, const Value&)>& visit) const {
        ForEachMember(MemberKind::Field, visit);
    }
    /// Likewise for the data members of that kind.
    void ForEachMember(MemberKind kind, const std::function<void(const MemberInfo&, const Value&)>& visit) const;

private:
    Value(const TypeInfo& type, void* address, std::shared_ptr<void> storage)
        : type_(&type), address_(address), storage_(std::move(storage)) {}

    void* AddressAs(const TypeInfo& type) const;
    Value AsBase() const;
    Value Part(Value part) const;
    void RequireList() const;
    bool TryAssign(const Value& source) const;

    const TypeInfo* type_ = nullptr;
    void* address_ = nullptr;
    std::shared_ptr<void> storage_;
};

/// Sets each number, flag and enumerator that the object's class describes as state back to what a new instance of
/// the class holds, so that a reset cannot forget one. Scene data, texts, references, lists and records stay as they
/// are. Throws for a class that is not described yet, or cannot be made afresh.
void ResetPlainState(Object& object);
