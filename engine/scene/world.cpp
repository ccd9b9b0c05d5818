/*
 * Owns the containers above all object trees and carries out their destruction. Removal has two
 * stages: Retire runs the farewell hooks while every victim still exists, and the caller frees the
 * memory afterwards. DestroyDoomed does this for objects and components marked for destruction,
 * ReplaceScene for the scene's contents, and DestroyEverything for all containers.
 */
#include "engine/scene/world.h"

#include "engine/core/guard.h"
#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"

namespace {

PerRun<World> world;

std::vector<Ref<Component>> ComponentsOf(std::span<const Ref<Object>> victims) {
    std::vector<Ref<Component>> components;
    for (const Ref<Object> victim : victims) {
        if (const auto object = victim.As<SceneObject>()) {
            std::ranges::copy(object->GetAllInChildren<Component>(Include::Inactive), std::back_inserter(components));
        } else if (victim) {
            components.push_back(victim.As<Component>());
        }
    }
    return components;
}

bool BelongsTo(const Component& component, std::span<const Ref<Object>> victims) {
    return std::ranges::any_of(victims, [&](Ref<Object> victim) {
        const auto object = victim.As<SceneObject>();
        return object ? component.Owner().IsWithin(*object) : victim == &component;
    });
}

}  // namespace

World::World() {
    // Activity is otherwise passed down from a parent, which a container lacks. `templates` and
    // `workbench` get no such call here.
    scene.RefreshActivity();
    persistent.RefreshActivity();
}

World& World::Get() { return *world; }

/// Runs every `OnDisable`, then every `OnDestroy`, and frees nothing. The hooks may add to the victims' trees, so it
/// goes round until it meets no one new.
void World::Retire(std::span<const Ref<Object>> victims) {
    while (true) {
        std::vector<Ref<Component>> components = ComponentsOf(victims);
        std::erase_if(components, [](Ref<Component> component) { return component->farewellDone_; });
        if (components.empty()) return;

        // The engine's components go last, so that the game's can still use them.
        std::ranges::stable_sort(components, {}, [](Ref<Component> component) {
            // False sorts before true, so components above the engine's order come first, by
            // ascending order within each group. The stable sort keeps hierarchy order among
            // equals.
            return std::pair(component->executionOrder_ <= kEngineExecutionOrder, component->executionOrder_);
        });
        const auto retire = [victims](Component& component) {
            component.retired_ = BelongsTo(component, victims);  // A hook may have moved it to safety.
            component.Reconcile();
            return component.retired_;
        };
        // A full pass of its own, so that everything is disabled before the first OnDestroy.
        for (const Ref<Component> component : components) retire(*component);
        for (const Ref<Component> component : components) {
            // Membership is checked again, as a hook since the first pass may have moved the
            // component out. The flag is set before the hook, so a component listed twice gets one
            // farewell.
            if (!retire(*component) || std::exchange(component->farewellDone_, true)) continue;
            if (component->created_) component->CallHook(&Component::OnDestroy);
        }
    }
}

void World::DestroyDoomed() {
    // Hooks may doom more objects meanwhile; these gather in the emptied list and are taken in
    // another round.
    while (!doomed_.empty()) {
        const std::vector<Ref<Object>> victims = std::exchange(doomed_, {});
        Retire(victims);
        // If a parent and its child are both doomed, freeing the parent empties the child's Ref,
        // and neither branch below applies.
        for (const Ref<Object> victim : victims) {
            if (const auto object = victim.As<SceneObject>()) {
                object->Detach();
            } else if (const auto component = victim.As<Component>()) {
                auto& siblings = component->Owner().components_;
                const auto entry = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
                // Taken out first, so the component is destroyed after its entry has left the
                // vector.
                const std::unique_ptr<Component> last = std::move(*entry);
                siblings.erase(entry);
            }
        }
    }
}

void World::ReplaceScene(const std::function<void(SceneObject&)>& build) {
    Retire({{scene}});
    std::exchange(scene.children_, {});
    // With the container inactive, nothing built below it runs until SetActive(true) wakes the
    // complete scene at once.
    scene.SetActive(false);
    build(scene);
    scene.SetActive(true);
}

void World::DestroyEverything() {
    Retire({{scene, persistent}});
    // Contents of `templates` and `workbench` are freed without farewell hooks, as Retire was
    // given just the other two.
    for (SceneObject* container : {&scene, &persistent, &templates, &workbench})
        std::exchange(container->children_, {});
}

void World::NotifyRunning(void (Component::*hook)(bool), bool state) {
    for (const Ref<Component> component : Scenes::FindAll<Component>()) {
        // Tested at the moment of the call, since an earlier hook in this loop may have stopped a
        // later component.
        if (component->running_) Guarded(component.Id(), [&] { (*component.*hook)(state); });
    }
}
