/*
 * Checks how inspector attributes are attached to described members and found again, and what
 * their constructors set by default. Only the type description is built; no inspector is drawn.
 */
#include "foundation/inspector_attributes.h"

#include <gtest/gtest.h>

using namespace Quillfen::EditorToolkit::Attributes;

namespace {

struct Zoom {
    float min = 0;

    float Twice() const { return 2 * min; }
};

TEST(InspectorAttributesTest, AMemberCarriesEachKindOnceExceptChangeHandlers) {
    TypeInfo type;
    TypeBuilder<Zoom> builder(type);
    builder.Field("min", &Zoom::min)
        .With(DisplayName("Min"))
        .With(ReadOnly())
        .With(ChangeHandler("A"))
        .With(ChangeHandler("B"));
    // The builder still points at "min", so these go to the same member. The two messages are
    // different kinds and can stand side by side.
    builder.With(InfoMessage("Metres")).With(WarningMessage("Mind the map's edge"));
    // A second attribute of the same kind is refused, and the lookup below shows that the first
    // name stays.
    EXPECT_THROW(builder.With(DisplayName("Again")), std::logic_error);
    // Twice is described as a property, and a message is accepted on fields only.
    EXPECT_THROW(builder.Property("Twice", &Zoom::Twice).With(Message("Only on fields")), std::logic_error);

    const MemberInfo& member = *type.OwnMember("min");
    EXPECT_EQ(member.FindAttribute<DisplayName>()->Name(), "Min");
    EXPECT_EQ(member.FindAttribute<ReadOnly>()->Type(), ReadOnlyType::All);
    EXPECT_EQ(member.FindAttribute<WarningMessage>()->BackgroundColor(), (Color{0.97f, 0.71f, 0.19f, 1}));
    EXPECT_EQ(member.FindAttribute<GuidString>(), nullptr);
}

TEST(InspectorAttributesTest, TheConstructorDecidesWhereADropDownGetsItsTexts) {
    const auto source = [](const StringArrayEnum& list) { return std::pair(list.IsDynamic(), list.IsStaticDynamic()); };
    EXPECT_EQ(source(StringArrayEnum({"Near", "Far"})), std::pair(false, false));
    EXPECT_EQ(source(StringArrayEnum("Names")), std::pair(true, false));
    // Giving a type as well as a name sets only the static flag; the two flags are not combined.
    EXPECT_EQ(source(StringArrayEnum(TypeOf<Zoom>(), "Names")), std::pair(false, true));
    EXPECT_EQ(InspectorButton("Reset", "Reset").Position(), InspectorButtonPosition::Up);
}

}  // namespace
