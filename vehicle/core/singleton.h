#pragma once

#include <mutex>

#include "engine/scene/scenes.h"
#include "vehicle/core/component.h"

/// A scene service that comes into being when it is first asked for, and goes with its scene.
template <class T>
class Zolt_Singleton : public Zolt_GenericComponent {
public:
    /// The scene's active `T`, or else a new one on an object named after the class. Never empty.
    static Ref<T> Instance() {
        const std::scoped_lock lock(mutex_);
        if (!instance_) instance_ = Scenes::Find<T>();
        if (!instance_) {
            SceneObject::Assemble(TypeOf<T>().name, [](SceneObject& object) { instance_ = object.Add<T>(); });
        }
        return instance_;
    }

private:
    static inline Ref<T> instance_;
    static inline std::recursive_mutex mutex_;  // A new service's hooks may ask for the instance.
};
