/*
 * Gives the trading tests a player who can be moved about and a save directory that lasts for the
 * whole test. StartScene has to run first, because it creates the player that WalkTo moves.
 * Calling it again rebuilds the scene on the same save, which is how tests imitate closing and
 * reopening the game.
 */
#pragma once

#include "economy/register.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/storage/store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/floating_number.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/player_collider.h"
#include "tests/support/engine_test.h"

/// A scene with a stand-in for the player, on a save that lasts across restarts.
class TradingTest : public EngineTest {
protected:
    static constexpr Vec3 kAway{0, 0, -50};

    // Quits here, while the save directory still exists. The members are destroyed after this body
    // has run.
    ~TradingTest() override { Quit(); }

    void StartScene(const std::function<void(SceneObject&)>& build, const std::function<void()>& prepare = {}) {
        Registry registry;
        RegisterEconomy(registry);
        registry.AddScene("test", [=, this](SceneObject& root) {
            player_ = root.AddChild("Player", kAway);
            // Kinematic, so that forces do not move the player away from where WalkTo puts it.
            player_->Add<Rigidbody>().SetKinematic(true);
            player_->Add<SphereCollider>();
            player_->Add<PlayerCharacterCollider>();
            build(root);
        });
        Restart(registry, [&] {
            Store::Open(save_.Path());
            // Runs once the store is open, so that a test can change saved values here.
            if (prepare) prepare();
        });
    }

    void WalkTo(Vec3 position) {
        player_->SetPosition(position);
        // Gives the areas at the new position time to notice the player.
        RunFor(0.1);
    }

    /// Two fingers in one frame.
    static void PressTwice(Ref<Button> button) {
        button->onClick.Raise();
        button->onClick.Raise();
    }

    template <class T>
    static T& AddWidget(SceneObject& parent) {
        SceneObject& object = parent.AddChild(TypeOf<T>().name);
        object.Add<RectTransform>();
        return object.Add<T>();
    }

    template <class T>
    static T& AddHiddenPanel(SceneObject& root) {
        T& panel = AddWidget<T>(root);
        panel.Hide();
        return panel;
    }

    static FloatingNumber& AddPopup(SceneObject& parent) {
        SceneObject& object = AddWidget<Text>(parent).Owner();
        // Switched off before the number is added, so that the popup does not start out visible.
        object.SetActive(false);
        object.Add<CanvasGroup>();
        return object.Add<FloatingNumber>();
    }

    TemporaryDirectory save_;
    Ref<SceneObject> player_;
};
