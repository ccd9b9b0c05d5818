#pragma once

#include "engine/physics/detail/fixture.h"

namespace Physics::detail {

/// Two colliders that touch, the older activation first.
struct Touch {
    std::array<uint32_t, 2> serials{};
    std::array<Ref<Collider>, 2> colliders;

    static Touch Between(const Fixture& a, const Fixture& b) {
        if (a.Serial() > b.Serial()) return Between(b, a);
        return {{a.Serial(), b.Serial()}, {a.Source(), b.Source()}};
    }

    /// False once either has been disabled, even if it has been enabled again since.
    bool IsCurrent() const {
        const Fixture* a = Fixture::Of(colliders[0].Get());
        const Fixture* b = Fixture::Of(colliders[1].Get());
        return a && b && a->Serial() == serials[0] && b->Serial() == serials[1];
    }

    /// Calls `tell` with each object that should hear of the touch, and the index of its own collider. It looks again
    /// before every call, since any hook may disable a collider.
    template <class Tell>
    void ForEachListener(Tell tell) const {
        for (const size_t side : {0U, 1U}) {
            if (!IsCurrent()) return;
            SceneObject& object = colliders[side]->Owner();
            const Ref<SceneObject> bodyObject = BodyObjectOf(*colliders[side]);
            tell(object, side);
            if (bodyObject && bodyObject != &object && IsCurrent()) tell(*bodyObject, side);
        }
    }

private:
    static Ref<SceneObject> BodyObjectOf(const Collider& collider);
};

/// The touches of this step and of the last, from which entries, stays and exits follow. `T` derives from `Touch`.
template <class T>
struct TouchList {
    std::vector<T> current;
    std::vector<T> previous;

    void BeginStep() {
        current.swap(previous);
        current.clear();
    }

    /// Both lists must be sorted by serials. Exits come first, so that leaving one area precedes entering the next.
    template <class Announce>
    void ForEachChange(Announce announce) const {
        for (const T& touch : previous) {
            if (!Contains(current, touch)) announce(touch, ContactPhase::Exit);
        }
        for (const T& touch : current)
            announce(touch, Contains(previous, touch) ? ContactPhase::Stay : ContactPhase::Enter);
    }

private:
    static bool Contains(const std::vector<T>& list, const T& touch) {
        return std::ranges::binary_search(list, touch.serials, {}, &Touch::serials);
    }
};

}  // namespace Physics::detail
