#pragma once

#include "engine/scene/component.h"

/// The screen's regions. Those between `backdrop` and `modal` never overlap at any window shape, so whatever keeps
/// inside its region covers nothing else. They are empty, and catch no pointers. Sizes are the least, in canvas units.
struct HudLayout {
    SceneObject& canvas;
    /// The whole screen, behind all else.
    SceneObject& backdrop;

    /// Top left, 160 x 160.
    SceneObject& minimap;
    /// Top centre, a centred row of 480 x 52: the wallet and the clock.
    SceneObject& status;
    /// Top right, a row of 300 x 52 that ends in the corner: the settings button.
    SceneObject& menu;
    /// Down the right edge, a column for six round buttons.
    SceneObject& actions;
    /// Left of the actions, a column of 360 x 360: the cabin drawer, and the driver's toasts under it.
    SceneObject& drawer;
    /// Left of the player and above the controls, a column of 360 x 360.
    SceneObject& dialog;

    /// Bottom centre, 424 x 150.
    SceneObject& instruments;
    /// Above the instruments, a centred column of 424 x 100 that grows upwards: the prompts.
    SceneObject& messages;
    /// The bottom corners, 400 x 252 each: the touch controls, or the keys' hints when no touch screen is in use.
    SceneObject& leftControls;
    SceneObject& rightControls;
    /// Covers the lower left corner, for the keys' hints: they show only while the touch controls do not.
    SceneObject& keysHints;

    /// The whole screen, over all else: the map, the settings, the garage.
    SceneObject& modal;
};

HudLayout BuildHudLayout(SceneObject& parent);
