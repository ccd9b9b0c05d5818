#pragma once

#include "engine/ui/button.h"
#include "foundation/ui_panel.h"

/// Offers the highway while the player drives in the city. Its own object must stay active when the button's does not.
class HighwayTransitionButton final : public Component {
public:
    Ref<Button> button;

    static void Describe(TypeBuilder<HighwayTransitionButton>& type);

private:
    void OnStart() override;
    void OnFrame() override;
};

/// On the button that offers the way back from the highway.
class CityTransitionButton final : public Component {
private:
    void OnStart() override;
};

/// Closes when the player leaves the car.
class HighwayLoadDialogPanel final : public UISingletonPanel<HighwayLoadDialogPanel> {
public:
    std::string highwayScene;
    Ref<Button> loadButton;
    Ref<Button> cancelButton;

    void Load() { Scenes::Load(highwayScene); }

    static void Describe(TypeBuilder<HighwayLoadDialogPanel>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
};

class CityLoadDialogPanel final : public UISingletonPanel<CityLoadDialogPanel> {
public:
    std::string cityScene;
    Ref<Button> loadButton;
    Ref<Button> cancelButton;

    void Load() { Scenes::Load(cityScene); }

    static void Describe(TypeBuilder<CityLoadDialogPanel>& type);

private:
    void OnCreate() override;
};
