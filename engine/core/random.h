#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"

/// A stream of random numbers that is the same on every platform for the same seed.
/// Generated scenery and sounds use streams of their own, so that they do not depend on the run's seed.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed) : state_(seed) {}

    uint64_t Bits();
    /// In [0, 1], both ends included.
    float Value();
    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// In [min, max].
    float Range(float min, float max) { return min + (max - min) * Value(); }
    bool Chance(float probability) { return Value() < probability; }
    Vec3 InsideUnitSphere();

private:
    uint64_t state_;
};

/// The run's shared stream. Unless seeded, it differs from run to run.
namespace Random {

RandomStream& Shared();
void Seed(uint64_t seed);

inline float Value() { return Shared().Value(); }
inline int Range(int min, int max) { return Shared().Range(min, max); }
inline float Range(float min, float max) { return Shared().Range(min, max); }

}  // namespace Random

namespace Guid {

/// 36 characters of lowercase hexadecimal digits and hyphens, grouped 8-4-4-4-12.
std::string New();
/// GUIDs name saved things, so two runs on one save must not be given the same seed.
void Seed(uint64_t seed);

}  // namespace Guid
