#pragma once

#include "engine/scene/component.h"

/// A soft dark patch in its object's x-z plane, for an object whose origin is on the ground. It keeps a car or a
/// person from seeming to float where the sun casts no shadow: in the shade, at night and on the lowest quality level.
class ContactShadow final : public Component {
public:
    /// Along x and z, in metres, including the soft rim.
    Vec2 size{1};
    float opacity = 0.6f;
    /// A disc, darkest under the middle, for something that stands on a small footprint, such as a person. Otherwise
    /// an oblong with rounded ends, for a car.
    bool round = false;

    static void Describe(TypeBuilder<ContactShadow>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};
