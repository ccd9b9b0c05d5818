#pragma once

class SceneObject;
class Zolt_PreviewStudio;
class Zolt_UI_Customizer;
class Zolt_UI_PaidItem;

/// Each fills one of the garage menu's panels, which is a column.
namespace GaragePanels {

void AddPaints(SceneObject& panel);
/// These two return the item template, which is not yet linked to a buy button.
Zolt_UI_PaidItem& AddWheels(SceneObject& panel, Zolt_UI_Customizer& menu);
Zolt_UI_PaidItem& AddSpoilers(SceneObject& panel, Zolt_UI_Customizer& menu);
void AddSuspension(SceneObject& panel);
void AddUpgrades(SceneObject& panel);
void AddSirens(SceneObject& panel, Zolt_PreviewStudio& studio);
void AddDecals(SceneObject& panel);
void AddNeons(SceneObject& panel);

/// A hidden frame that shows a button to be the chosen one.
SceneObject& AddChosenMark(SceneObject& button);

}  // namespace GaragePanels
