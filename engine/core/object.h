#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

class Object;
struct TypeInfo;

namespace detail {

struct ObjectSlot {
    Object* object;
    uint32_t generation;
    uint32_t nextFree;
};

/// Slot 0 never holds an object, so an empty id needs no test of its own.
extern ObjectSlot* objectSlots;

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

}  // namespace detail

/// Names one object for ever: a slot's generation moves on when its object dies.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    Object* Find() const {
        const detail::ObjectSlot& entry = detail::objectSlots[slot];
        return entry.generation == generation ? entry.object : nullptr;
    }
    bool operator==(const ObjectId&) const = default;
};

/// Anything a `Ref` can point to. Objects live on the main thread.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    /// The description of the object's own class.
    const TypeInfo& Type() const;
    /// How the log names this object.
    virtual std::string ToString() const;

private:
    ObjectId id_;
};

/// A weak handle: it reads as empty once its target is destroyed, and dereferencing an empty one throws.
/// `T` is an `Object`, or an interface that the target implements.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? AsObject(*target).Id() : ObjectId()) {}
    Ref(T& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::derived_from<U, T>)
    Ref(Ref<U> other) : id_(other.Id()) {}

    T* Get() const {
        if constexpr (std::derived_from<T, Object>) {
            return static_cast<T*>(id_.Find());
        } else {
            return dynamic_cast<T*>(id_.Find());
        }
    }
    T& operator*() const {
        T* target = Get();
        if (!target) detail::ThrowEmptyRef(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return id_.Find() != nullptr; }

    /// The same target as another type; empty if it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(id_.Find());
    }

    ObjectId Id() const { return id_; }

    /// Handles are equal when they have the same target, and all empty ones are equal.
    template <class U>
    bool operator==(Ref<U> other) const {
        return id_.Find() == other.Id().Find();
    }
    bool operator==(const Object* other) const { return id_.Find() == other; }

private:
    static const Object& AsObject(const T& target) {
        if constexpr (std::derived_from<T, Object>) {
            return target;
        } else {
            return dynamic_cast<const Object&>(target);
        }
    }

    ObjectId id_;
};
