/*
 * Produces random numbers from a 64-bit state, and holds one run's two streams, a shared one and
 * one for GUIDs, which start from system entropy until seeded.
 */
#include "engine/core/random.h"

#include <random>

#include <fmt/format.h>

#include "engine/core/per_run.h"

namespace {

uint64_t Entropy() {
    std::random_device device;
    return uint64_t{device()} << 32 | device();
}

struct Streams {
    RandomStream shared{Entropy()};
    // Kept apart so that seeding or drawing from the shared stream leaves GUIDs unaffected.
    RandomStream guids{Entropy()};
};

PerRun<Streams> streams;

}  // namespace

uint64_t RandomStream::Bits() {
    // SplitMix64. The standard distributions differ between libraries, and <random> is too heavy for a public header.
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

// The top 24 bits give 0 to 0xFFFFFF, and a float holds each of these exactly, so both 0 and 1 can
// occur.
float RandomStream::Value() { return static_cast<float>(Bits() >> 40) / 0xFFFFFF; }

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracting in 64 bits avoids overflow when the range spans more than an int can hold.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Bits() % span));
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Rejecting points outside the ball keeps the spread even; about 52% of the cube's points
        // pass.
        if (glm::dot(point, point) <= 1) return point;
    }
}

RandomStream& Random::Shared() { return streams->shared; }

void Random::Seed(uint64_t seed) { streams->shared = RandomStream(seed); }

std::string Guid::New() {
    const uint64_t high = streams->guids.Bits();
    const uint64_t low = streams->guids.Bits();
    // Fixes the top two bits as 10, so this group starts with 8, 9, a or b.
    const uint64_t variant = 0x8000 | (low >> 48 & 0x3FFF);
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF, variant,
                       low & 0xFFFFFFFFFFFF);
}

void Guid::Seed(uint64_t seed) { streams->guids = RandomStream(seed); }
