/*
 * Exercises the helpers for scene objects, reflection, components, child objects and time spans.
 * Trolley and TowingTrolley are small components whose Describe functions supply the member data
 * that the path and lookup tests search. The other tests build their own objects and let simulated
 * time run where a delay matters.
 */
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "foundation/component_extensions.h"
#include "foundation/reflection_extensions.h"
#include "foundation/scene_object_extensions.h"
#include "foundation/string_extensions.h"
#include "foundation/time_extensions.h"
#include "foundation/transform_extensions.h"
#include "tests/support/engine_test.h"

using namespace Quillfen::Utilities;
using namespace std::chrono_literals;

namespace {

struct Trolley : Component {
    int serial = 7;
    std::vector<Vec3> wheels{{1, 2, 3}, {4, 5, 6}};

    void Roll() {}

    static void Describe(TypeBuilder<Trolley>& type) {
        type.Field("serial", &Trolley::serial)
            .Private()
            .Field("wheels", &Trolley::wheels)
            .Method("Roll", &Trolley::Roll)
            .Private();
    }
};

struct TowingTrolley : Trolley {
    Ref<Trolley> towed;

    static void Describe(TypeBuilder<TowingTrolley>& type) {
        // Base links to Trolley's description, through which wheels and Roll are found on the
        // derived type.
        type.Base<Trolley>().Field("towed", &TowingTrolley::towed);
    }
};

using ObjectExtensionsTest = EngineTest;

TEST_F(ObjectExtensionsTest, OnlyVisibleTemplatesCountAsTemplates) {
    SceneObject& pattern = Templates::Get("Row", [](SceneObject&) {});
    EXPECT_TRUE(SceneObjectExtensions::IsTemplate(pattern));
    EXPECT_FALSE(SceneObjectExtensions::IsTemplate(pattern.Copy()));
    pattern.SetHiddenInHierarchy(true);
    EXPECT_FALSE(SceneObjectExtensions::IsTemplate(pattern));
    EXPECT_THROW(SceneObjectExtensions::IsTemplate(nullptr), std::invalid_argument);
}

TEST_F(ObjectExtensionsTest, ElementReferencesSplitAtTheLastBracket) {
    const std::tuple<const char*, const char*, int, bool> kCases[] = {{"wheels[2]", "wheels", 2, true},
                                                                      {"wheels", "wheels", -1, false},
                                                                      {"wheels[x]", "wheels", 0, false},
                                                                      {"grid[1][2]", "grid[1]", 2, true},
                                                                      {"wheels[ +3 ]", "wheels", 3, true},
                                                                      {"[-3]", "", -3, true},
                                                                      {"a[]", "a", 0, false},
                                                                      {"a[1x]", "a", 0, false},
                                                                      {"a[9999999999]", "a", 0, false}};
    for (const auto& [text, name, index, accepted] : kCases) {
        std::string foundName;
        // Starting from 99 shows that the index is written even when the text is refused: -1
        // without a bracket, 0 when the part in brackets is no valid int.
        int foundIndex = 99;
        // Only the form is checked here, so "[-3]" passes with an empty name. Whether an element
        // exists is decided when a path is followed.
        EXPECT_EQ(StringExtensions::TryParseArrayString(text, foundName, foundIndex), accepted) << text;
        EXPECT_EQ(foundName, name);
        EXPECT_EQ(foundIndex, index) << text;
    }
}

TEST_F(ObjectExtensionsTest, APathFollowsFieldsReferencesAndElements) {
    auto& front = Spawn<TowingTrolley>();
    const auto follow = [&](const std::vector<std::string>& path) {
        return ObjectExtensions::GetChildObject(Value::View(front), path);
    };
    // This must run before towed is set, since an empty reference is one of the failures. The
    // others are indexes outside the two wheels, a private member of the base and an unknown name.
    for (const char* missing : {"towed", "wheels[2]", "wheels[-1]", "serial", "nothing"}) {
        EXPECT_THROW(follow({missing}), std::invalid_argument) << missing;
    }

    front.towed = Spawn<Trolley>();
    EXPECT_EQ(follow({}).AsObject(), &front);
    EXPECT_EQ(follow({"wheels[1]", "y"}).As<float>(), 5);
    // Serial is reachable here because the towed object is a plain Trolley, whose own private
    // members count; on front the same name was refused as an inherited one.
    EXPECT_EQ(follow({"towed", "serial"}).As<int>(), 7);
}

TEST_F(ObjectExtensionsTest, LookupsHonourTypesAndFlags) {
    using namespace ReflectionExtensions;
    constexpr LookupFlags kPublic{.instance = true, .publics = true};
    const Value plain = Value::View(Spawn<Trolley>());
    const Value towing = Value::View(Spawn<TowingTrolley>());

    EXPECT_EQ(GetFieldValue<int>(plain, "serial", kAnyInstanceMember), 7);
    EXPECT_THROW(GetFieldValue<int>(plain, "serial", kPublic), std::invalid_argument);
    // The stored type must fit: an int is not converted to float. A reference to a base type does
    // fit, and an empty one comes back empty instead of throwing.
    EXPECT_THROW(GetFieldValue<float>(plain, "serial", kAnyInstanceMember), CastError);
    EXPECT_FALSE(GetFieldValue<Ref<Component>>(towing, "towed", kPublic));
    EXPECT_THROW(GetFieldValue<int>(towing, "towed", kPublic), CastError);

    // The search climbs to the base and returns Trolley's own entry, not a copy, even though Roll
    // is private. With public lookup only, it yields null.
    EXPECT_EQ(GetDeepMethod(towing.Type(), "Roll", kAnyInstanceMember), &plain.Type().methods.front());
    EXPECT_EQ(GetDeepMethod(towing.Type(), "Roll", kPublic), nullptr);
}

TEST_F(ObjectExtensionsTest, AnAddedBindingFeedsALabelThatCameLater) {
    using namespace ComponentExtensions;
    const auto& trolley = Spawn<Trolley>();
    LocalizedText& binding = GetOrAddLocalizedTextEvent(trolley);
    EXPECT_EQ(&GetOrAddLocalizedTextEvent(trolley), &binding);
    // Adding the binding does not create a label. One added later still receives the text once the
    // reference is set.
    EXPECT_FALSE(HasComponent<Text>(trolley));

    GetOrAddComponent<Text>(trolley);
    binding.SetReference("common.cancel");
    EXPECT_EQ(GetOrAddComponent<Text>(trolley).text, "Cancel");
}

TEST_F(ObjectExtensionsTest, ChildrenAreWalkedAfreshAndDestroyedAfterTheDelay) {
    SceneObject& parent = SceneObject::Create("Parent");
    // Made while the parent has no children, yet it counts two later, so the range looks at the
    // parent on each walk.
    auto children = TransformExtensions::Children(parent);
    parent.AddChild("First");
    parent.AddChild("Second");
    TransformExtensions::DestroyChildren(parent, 0.5f);
    // The checks at 0.4 and 0.6 seconds lie on either side of the 0.5 second delay.
    RunFor(0.4);
    EXPECT_EQ(std::ranges::distance(children), 2);
    RunFor(0.2);
    EXPECT_EQ(std::ranges::distance(children), 0);
}

TEST_F(ObjectExtensionsTest, TimeSpansAreWholeMilliseconds) {
    using namespace TimeExtensions;
    EXPECT_EQ(SecondsToTimeSpan(0.25f), 250ms);
    EXPECT_EQ(SecondsToTimeSpawn(90), 1min + 30s);
    // This is exactly -62.5 ms. It must give -63, where cutting off or rounding to even would give
    // -62.
    EXPECT_EQ(SecondsToTimeSpawn(-0.0625), -63ms);
    EXPECT_THROW(SecondsToTimeSpan(NAN), std::invalid_argument);
    // The value would be 1e15 ms, which a 64-bit count could hold, but the helper's own limit is
    // lower.
    EXPECT_THROW(SecondsToTimeSpawn(1e12), std::overflow_error);
}

}  // namespace
