/*
 * Resolves strings from a small table written to a temporary directory, directly and through a
 * component that passes its text on to a label.
 */
#include "engine/ui/localization.h"

#include "engine/ui/text.h"
#include "tests/support/engine_test.h"

namespace {

class LocalizationTest : public EngineTest {
protected:
    LocalizationTest() {
        assets_.Write("strings.json", R"({"buy": "Buy {car} for {money}", "hello": "Hello"})");
        Resources::SetDirectory(assets_.Path());
    }

    TemporaryDirectory assets_;
};

TEST_F(LocalizationTest, VariablesAreFilledInOnceAndUnknownOnesStay) {
    // Filling in the variables one after another would turn the inserted {money} into 5$ as well.
    // An empty value still counts as given.
    EXPECT_EQ(LocalizedString("buy").With("car", "{money}").With("money", "5$").Resolve(), "Buy {money} for 5$");
    EXPECT_EQ(LocalizedString("buy").With("money", "").Resolve(), "Buy {car} for ");
}

TEST_F(LocalizationTest, AMissingKeyIsReportedOnce) {
    for (int i = 0; i < 2; ++i) EXPECT_EQ(LocalizedString("nothing").Resolve(), "nothing");
    EXPECT_THAT(TakeLog(LogLevel::Error), testing::ElementsAre(testing::HasSubstr("nothing")));
}

TEST_F(LocalizationTest, ACopiedBindingFeedsItsOwnLabel) {
    auto& label = Spawn<Text>();
    auto& binding = label.Owner().Add<LocalizedText>();
    binding.onTextUpdated.Bind(label, "SetText");
    binding.SetReference(LocalizedString("buy").With("car", "a van").With("money", "1$"));

    // The copy keeps the car and the binding to SetText, but that binding must now lead to the
    // Text beside the copy, not to the first label.
    LocalizedText& copy = CopyOf(Ref(binding));
    copy.SetVariable("money", "2$");
    EXPECT_EQ(copy.Owner().Get<Text>()->text, "Buy a van for 2$");
    EXPECT_EQ(label.text, "Buy a van for 1$");
}

}  // namespace
