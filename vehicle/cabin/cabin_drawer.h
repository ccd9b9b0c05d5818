#pragma once

#include "engine/scene/component.h"

class Button;

/// The card of cabin controls, which one button opens and shuts and which shows one page at a time.
class Zolt_CabinDrawer final : public Component {
public:
    struct Page {
        Ref<Button> tab;
        Ref<SceneObject> mark;  ///< Shows that its tab is the chosen one.
        Ref<SceneObject> content;

        static void Describe(TypeBuilder<Page>& type);
    };

    Ref<Button> openButton;
    Ref<SceneObject> card;
    std::vector<Page> pages;

    bool IsOpen() const { return card->ActiveSelf(); }
    void Toggle() { card->SetActive(!IsOpen()); }
    void ShowPage(int index);

    static void Describe(TypeBuilder<Zolt_CabinDrawer>& type);
};
