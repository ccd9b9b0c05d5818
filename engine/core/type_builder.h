#pragma once

#include <array>
#include <limits>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/value.h"

/// Writes a class's one description, from which copying, JSON, messages by name and playtest paths all derive:
///
///     static void Describe(TypeBuilder<Gate>& type) {
///         type.Base<Barrier>().Field("leaf", &Gate::leaf).Property("IsOpen", &Gate::IsOpen).Method("Open",
///         &Gate::Open);
///     }
///
/// A class without a `Describe` of its own takes its base's. Enumerators from 0 to 31 are known by name unaided.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type) : type_(type) {}

    /// Inherits the base class's members, methods and execution order.
    template <class B>
    TypeBuilder& Base() {
        type_.base = &TypeOf<B>();
        type_.toBase = [](void* self) -> void* { return static_cast<B*>(&Self(self)); };
        type_.executionOrder = type_.base->executionOrder;
        return *this;
    }

    /// Within each hook, components of a lower order run first. The default is 0.
    TypeBuilder& ExecutionOrder(int order) {
        type_.executionOrder = order;
        return *this;
    }

    /// Scene data: what a copy must carry over, and what JSON holds.
    template <class M, class Owner>
    TypeBuilder& Field(const char* name, M Owner::*field) {
        return DataMember(name, MemberKind::Field, field);
    }

    /// Scene data behind accessors, for a class that must react when it changes.
    template <class Getter, class Setter>
    TypeBuilder& Field(const char* name, Getter getter, Setter setter) {
        Property(name, getter, setter).type_.members.back().kind = MemberKind::Field;
        return *this;
    }

    /// A data member that can be inspected and set, but is not scene data.
    template <class M, class Owner>
    TypeBuilder& State(const char* name, M Owner::*field) {
        return DataMember(name, MemberKind::State, field);
    }

    /// `getter` is a method, or a function of the instance.
    template <class Getter>
    TypeBuilder& Property(const char* name, Getter getter) {
        hasAccessors_ = true;
        return AddMember(name, MemberKind::Property,
                         [getter](void* self) { return Value::Of(std::invoke(getter, Self(self))); });
    }

    template <class Getter, class Setter>
    TypeBuilder& Property(const char* name, Getter getter, Setter setter) {
        using M = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        Property(name, getter).type_.members.back().set = [setter](void* self, const Value& value) {
            std::invoke(setter, Self(self), value.As<M>());
        };
        return *this;
    }

    template <class Getter>
    TypeBuilder& Static(const char* name, Getter getter) {
        hasAccessors_ = true;
        return AddMember(name, MemberKind::Static, [getter](void*) { return Value::Of(getter()); });
    }

    template <class Getter, class Setter>
    TypeBuilder& Static(const char* name, Getter getter, Setter setter) {
        using M = std::remove_cvref_t<std::invoke_result_t<Getter>>;
        Static(name, getter).type_.members.back().set = [setter](void*, const Value& value) { setter(value.As<M>()); };
        return *this;
    }

    /// A method that messages, timed calls and listeners bound in scene data can name.
    template <class Result, class Owner, class... Args>
    TypeBuilder& Method(const char* name, Result (Owner::*method)(Args...)) {
        return AddMethod<Args...>(name, false, [method](void* self, Args... args) { (Self(self).*method)(args...); });
    }

    template <class Result, class... Args>
    TypeBuilder& Method(const char* name, Result (*function)(Args...)) {
        return AddMethod<Args...>(name, true, [function](void*, Args... args) { function(args...); });
    }

    /// Marks the member or method just listed as not public.
    TypeBuilder& Private() {
        (lastWasMethod_ ? type_.methods.back().isPublic : type_.members.back().isPublic) = false;
        return *this;
    }

    /// Attaches an attribute to the member just listed.
    template <std::derived_from<PropertyAttribute> Attribute>
    TypeBuilder& With(Attribute attribute) {
        detail::AddAttribute(type_.members.back(), hasAccessors_, std::make_shared<Attribute>(std::move(attribute)));
        return *this;
    }

private:
    static T& Self(void* self) { return *static_cast<T*>(self); }

    TypeBuilder& AddMember(const char* name, MemberKind kind, std::function<Value(void*)> get) {
        lastWasMethod_ = false;
        MemberInfo& member = type_.members.emplace_back();
        member.name = name;
        member.kind = kind;
        member.get = std::move(get);
        return *this;
    }

    template <class M, class Owner>
    TypeBuilder& DataMember(const char* name, MemberKind kind, M Owner::*field) {
        hasAccessors_ = false;
        AddMember(name, kind, [field](void* self) { return Value::View(Self(self).*field); });
        type_.members.back().set = [field](void* self, const Value& value) {
            Value::View(Self(self).*field).Assign(value);
        };
        return *this;
    }

    template <class... Args, class Call>
    TypeBuilder& AddMethod(const char* name, bool isStatic, Call call) {
        lastWasMethod_ = true;
        const auto invoke = [call](void* self, std::span<const Value> arguments) {
            [&]<size_t... I>(std::index_sequence<I...>) {
                call(self, arguments[I].template As<std::remove_cvref_t<Args>>()...);
            }(std::index_sequence_for<Args...>());
        };
        type_.methods.push_back({name, isStatic, true, sizeof...(Args), invoke});
        return *this;
    }

    TypeInfo& type_;
    bool lastWasMethod_ = false;
    bool hasAccessors_ = false;
};

void Describe(TypeBuilder<Vec2>& type);
void Describe(TypeBuilder<Vec3>& type);
void Describe(TypeBuilder<Vec4>& type);
void Describe(TypeBuilder<Quat>& type);
void Describe(TypeBuilder<Color>& type);
void Describe(TypeBuilder<Pose>& type);
void Describe(TypeBuilder<Rect>& type);

#include "engine/core/type_of.h"  // IWYU pragma: export
