#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "engine/scene/resources.h"

namespace Quillfen::Patterns {

/// The first `T` to be created becomes the `Instance`; while it lives, any later one destroys its own object.
template <class T>
class SingletonComponent : public Component {
public:
    static Ref<T> Instance() { return instance_; }

protected:
    bool IsActiveInstance() const { return instance_ == this; }

    void OnCreate() override {
        if (!instance_) instance_ = static_cast<T*>(this);
        if (!IsActiveInstance()) Owner().Destroy();
    }

private:
    static inline Ref<T> instance_;
};

/// A singleton whose object survives scene loads.
template <class T>
class PersistentSingletonComponent : public SingletonComponent<T> {
protected:
    void OnCreate() override {
        SingletonComponent<T>::OnCreate();
        if (this->IsActiveInstance()) this->Owner().KeepAcrossScenes();
    }
};

/// Settings that are loaded once, from the asset named after `T`.
template <class T>
class SingletonSettingsAsset : public Asset {
public:
    /// Empty if there is no such asset.
    static Ref<T> GetInstance() {
        if (!instance_) instance_ = Resources::Load<T>(AssetName());
        return instance_;
    }

private:
    static const std::string& AssetName() { return TypeOf<T>().name; }

    static inline Ref<T> instance_;
};

/// A plain object, made on first use.
template <class T>
class Singleton {
public:
    static T& Instance() { return *instance_; }

private:
    static inline PerRun<T> instance_;
};

}  // namespace Quillfen::Patterns
