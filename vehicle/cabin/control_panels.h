#pragma once

#include "engine/scene/component.h"

class Button;
class GridLayout;
class LocalizedText;
class Zolt_AnimatedDoor;
class Zolt_Button;
class Zolt_CarController;
class Zolt_Door;
class Zolt_DoorWindow;
class Zolt_DriverSeat;

/// A panel for the parts of the player's car. On foot it stays with the car that the player left.
class Zolt_ControlPanel : public Component {
public:
    /// Catches up with a change of car.
    void Initialize();

    static void Describe(TypeBuilder<Zolt_ControlPanel>& type);

private:
    virtual void ListPartsOf(const SceneObject& car) = 0;

    Ref<Zolt_CarController> car_;
};

/// Opens and shuts one door of either kind when the button on its object is clicked.
class Zolt_DoorButton final : public Component {
public:
    Ref<SceneObject> openedStatePanel;
    Ref<SceneObject> closedStatePanel;
    std::vector<Ref<LocalizedText>> captions;  ///< These get the door's name.

    void Initialize(Ref<Zolt_Door> door);
    void Initialize(Ref<Zolt_AnimatedDoor> door);

    static void Describe(TypeBuilder<Zolt_DoorButton>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Zolt_Door> door_;
    Ref<Zolt_AnimatedDoor> animatedDoor_;
};

class Zolt_DoorControlPanel final : public Zolt_ControlPanel {
public:
    Ref<Zolt_DoorButton> button;  ///< A child of the content, copied for each door.
    Ref<GridLayout> buttonContent;

    static void Describe(TypeBuilder<Zolt_DoorControlPanel>& type);

private:
    void OnCreate() override;
    void OnFrame() override { Initialize(); }
    void ListPartsOf(const SceneObject& car) override;

    std::vector<Ref<Zolt_Door>> doors_;
    std::vector<Ref<Zolt_AnimatedDoor>> animatedDoors_;
};

/// Moves one window while either of its two buttons is held.
class Zolt_WindowButton final : public Component {
public:
    Ref<Button> upButton;
    Ref<Button> downButton;
    Ref<LocalizedText> caption;  ///< Gets the name of the window's door. Optional.

    void Initialize(Ref<Zolt_DoorWindow> window);

    static void Describe(TypeBuilder<Zolt_WindowButton>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Zolt_DoorWindow> window_;
    Ref<Zolt_Button> up_;
    Ref<Zolt_Button> down_;
};

class Zolt_WindowControlPanel final : public Zolt_ControlPanel {
public:
    Ref<Button> allUpButton;
    Ref<Button> allDownButton;
    Ref<Zolt_WindowButton> button;  ///< A child of the content, copied for each window.
    Ref<GridLayout> buttonContent;

    static void Describe(TypeBuilder<Zolt_WindowControlPanel>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void ListPartsOf(const SceneObject& car) override;

    std::vector<Ref<Zolt_DoorWindow>> windows_;
    Ref<Zolt_Button> up_;
    Ref<Zolt_Button> down_;
};

class Zolt_DriverSeatControlPanel final : public Zolt_ControlPanel {
public:
    Ref<Button> forwardButton;
    Ref<Button> backwardButton;
    Ref<Button> upButton;
    Ref<Button> downButton;

    static void Describe(TypeBuilder<Zolt_DriverSeatControlPanel>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void ListPartsOf(const SceneObject& car) override;

    Ref<Zolt_DriverSeat> seat_;
    Ref<Zolt_Button> forward_;
    Ref<Zolt_Button> backward_;
    Ref<Zolt_Button> up_;
    Ref<Zolt_Button> down_;
};
