/*
 * Declares a menu entry that holds which demo scene it stands for and passes the click on to the
 * menu.
 */
#pragma once

#include "vehicle/core/component.h"

/// An entry of the demo menu.
class Zolt_UI_SceneSelector final : public Zolt_UIComponent {
public:
    enum class DemoScene {
        AIO,
        City,
        CitySelectVehicle,
        Damage,
        Transport,
        Blank,
        BlankAPI,
        BlankCustomization,
        BlankOverrideInputs,
        PhotonLobby,
        PhotonCity,
        CityEnterExitFPS,
        CityEnterExitTPS,
        BlankEnterExitFPS,
        BlankEnterExitTPS,
        CityTraffic,
        Mirror
    };

    // An entry that is not set leads to AIO, which is the menu's own scene.
    DemoScene demoScene = DemoScene::AIO;
    std::string sceneIndex;

    void OnClick();

    static void Describe(TypeBuilder<Zolt_UI_SceneSelector>& type);
};
