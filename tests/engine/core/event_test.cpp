/*
 * Raises events whose listeners change the list, throw, or lose their owner, and checks who is
 * heard and what is left afterwards.
 */
#include "engine/core/event.h"

#include "engine/core/per_run.h"
#include "tests/support/engine_test.h"

namespace {

using EventTest = EngineTest;

TEST_F(EventTest, ListenersMayComeGoAndFailWhileItIsRaised) {
    Event<int> event;
    std::string heard;
    ListenerId first{};
    ListenerId third{};
    // The id is captured by reference, because it is known only once Add has returned.
    first = event.Add([&] {
        event.Remove(first);
        event.Remove(third);
        event.Add([&](int value) { heard += fmt::format("new{} ", value); });
        throw std::runtime_error("broken");
    });
    event.Add([&](int value) { heard += fmt::format("second{} ", value); });
    third = event.Add([&] { heard += "third "; });

    event.Raise(1);
    event.Raise(2);
    // The third was removed before its turn and stays silent; the new one waits for the next
    // raise. The exception is logged once and does not stop the second.
    EXPECT_EQ(heard, "second1 second2 new2 ");
    EXPECT_THAT(TakeLog(LogLevel::Error), testing::SizeIs(1));
}

TEST_F(EventTest, AListenerGoesWithItsOwnerEvenIfAnotherObjectTakesItsPlace) {
    Event<> event;
    std::optional<Object> owner(std::in_place);
    const Ref<Object> first = *owner;
    event.Add(&*owner, [] { ADD_FAILURE(); });
    // Builds the new object in the same storage, so an address alone could not tell it from the
    // old owner.
    owner.emplace();
    event.Raise();
    EXPECT_FALSE(event.HasListeners());
    EXPECT_FALSE(first);
}

TEST_F(EventTest, StaticStateEndsWithTheRun) {
    static PerRun<Event<>> event;
    event->Add([] {});
    Restart();
    EXPECT_FALSE(event->HasListeners());
}

}  // namespace
