/*
 * Pins down the rounding helpers and the list helpers, above all at their edges: ties, zero steps,
 * negative counts, missing actions and lists that change during a walk. The walking tests record
 * visited values in a vector and compare the order. The random tests check properties of the
 * draws, not exact sequences.
 */
#include "foundation/array_extensions.h"
#include "foundation/number_extensions.h"
#include "tests/support/engine_test.h"

using namespace Quillfen::Utilities::ArrayExtensions;
using namespace Quillfen::Utilities::NumberExtensions;
using testing::ElementsAre;

namespace {

TEST(NumberExtensionsTest, HalvesRoundToEvenInSinglePrecision) {
    for (const auto& [value, rounded] :
         {std::pair(250, 200), {350, 400}, {149, 100}, {151, 200}, {-250, -200}, {0, 0}}) {
        // Ties go to the even multiple: 250 is 2.5 steps and becomes 2, while 350 is 3.5 steps and
        // becomes 4.
        EXPECT_EQ(MakeItMultipleOf(value, 100), rounded);
    }
    for (const auto& [value, rounded] : {std::pair(2450.0f, 2400),
                                         {23750, 23800},
                                         {15000 * 0.95f, 14200},
                                         {35000 * 1.05f, 36800},
                                         {15000 * 1.05f, 15700}}) {
        // The products are rounded to float first. 35000 * 1.05f lands exactly on 36750, a tie
        // that goes up to 368 steps, but 15000 * 1.05f lands just under 15750 and so gives 157
        // steps. Working in double would turn the first into 36700.
        EXPECT_EQ(MakeItMultipleOf(value, 100), rounded);
    }
    EXPECT_EQ(MakeItMultipleOf(7, 0), 0);
    EXPECT_THAT((std::array{ToInt(2.5f), ToInt(-3.5f), ToFloorInt(-0.5f), ToCeilInt(-0.5f)}),
                ElementsAre(2, -4, -1, 0));
}

TEST(ArrayExtensionsTest, WalksFollowChangesToTheListAndSkipAMissingAction) {
    std::vector<int> seen;
    const auto note = [&](int value) { seen.push_back(value); };
    ForLoop(-3, note);
    ForLoop(2, note);
    ForLoopReverse(3, note);
    EXPECT_THAT(std::exchange(seen, {}), ElementsAre(0, 1, 2, 1, 0));

    std::vector list{10, 11, 12};
    const auto noteAndGrow = [&](int value, int index) {
        note(value);
        // Growing the list in mid-walk means that its size has to be read again at each step, or
        // 13 would be missed.
        if (index == 1) list.push_back(13);
    };
    ForEach(list, noteAndGrow, 1);
    EXPECT_THAT(std::exchange(seen, {}), ElementsAre(11, 12, 13));
    EXPECT_EQ(IndexOf(list, 12), 2);
    EXPECT_FALSE(Contains(list, 9));

    ForLoop(2, nullptr);
    ForEach(list, std::function<void(int)>());
    // Each call erases the element just visited. Going from the back, this moves none of those
    // still to come.
    ForEachReverse(list, [&](int value) { note(value), std::erase(list, value); });
    EXPECT_THAT(seen, ElementsAre(13, 12, 11, 10));
}

TEST(ArrayExtensionsTest, DistinctByIsLazyAndStartsAfreshEachTime) {
    std::vector<std::string> words{"ant", "ape", "bee", "bat"};
    auto distinct = DistinctBy(words, [](const std::string& word) { return word[0]; });
    // Added after the DistinctBy call, yet it shows up below, so the result reads words only when
    // walked, and words must outlive it.
    words.emplace_back("cat");
    std::string joined;
    for (int pass = 0; pass < 2; ++pass) ForEach(distinct, [&](const std::string& word) { joined += word; });
    // Ape and bat repeat a first letter and are dropped. The second pass gives the same words, so
    // the set of seen letters does not carry over.
    EXPECT_EQ(joined, "antbeecatantbeecat");
}

using RandomItemTest = EngineTest;

TEST_F(RandomItemTest, DrawsReachEveryElementAndUniqueOnesNeverRepeat) {
    const std::array items{1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<int> drawn = RandomItems(items, 200);
    EXPECT_THAT(std::set(drawn.begin(), drawn.end()), testing::ElementsAreArray(items));
    // A request for 20 is capped at the 8 items there are. A fair shuffle would leave them in
    // source order only once in 40320 times.
    EXPECT_THAT(RandomUniqueItems(items, 20), testing::AllOf(testing::UnorderedElementsAreArray(items),
                                                             testing::Not(testing::ElementsAreArray(items))));
    EXPECT_THAT(RandomUniqueItems(items, 3), testing::SizeIs(3));
    EXPECT_THAT(RandomUniqueItems(items, -1), testing::IsEmpty());
}

}  // namespace
