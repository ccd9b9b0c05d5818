/*
 * Counts this thread's heap allocations, through a replaced operator new or the sanitizer's hook,
 * and checks that 120 frames of steady driving add none.
 */
#include <cstdlib>
#include <new>

#include "tests/vehicle/car_test.h"
#include "vehicle/input/car_input.h"

namespace {
thread_local long allocations = 0;
}

#ifdef __SANITIZE_ADDRESS__
// The sanitizer keeps its own operators, and reports each allocation here.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) { ++allocations; }
#else
void* operator new(size_t size) {
    ++allocations;
    // malloc(0) may return null, which would end in bad_alloc here, so an empty request asks for
    // one byte.
    if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif

TEST_F(CarTest, DrivingAllocatesNothing) {
    ASSERT_GT(allocations, 0) << "the counter is not connected";
    car->Inputs()->OverrideInputs({.throttleInput = 0.3f, .steerInput = 0.5f});
    RunFor(3);

    const long before = allocations;
    RunFrames(120);
    EXPECT_EQ(allocations - before, 0);
    EXPECT_GT(car->speed, 5);
}
