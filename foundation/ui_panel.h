#pragma once

#include "engine/scene/scenes.h"

/// A dialog, which is showing exactly when its own object is active.
class UIPanel : public Component {
public:
    bool IsShowing() const { return Owner().ActiveSelf(); }
    virtual void Show() { Owner().SetActive(true); }
    virtual void Hide() { Owner().SetActive(false); }

    static void Describe(TypeBuilder<UIPanel>& type) {
        type.Property("IsShowing", &UIPanel::IsShowing).Method("Show", &UIPanel::Show).Method("Hide", &UIPanel::Hide);
    }
};

/// A dialog of which a scene holds one.
template <class T>
class UISingletonPanel : public UIPanel {
public:
    /// Found even while it is hidden; empty if the scene has none.
    static Ref<T> Instance() {
        if (!instance_) instance_ = Scenes::Find<T>(Include::Inactive);
        return instance_;
    }

private:
    static inline Ref<T> instance_;
};
