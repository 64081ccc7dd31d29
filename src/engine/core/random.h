#pragma once

#include <cstdint>

namespace engine {

/// Makes the numbers that follow repeatable. Unseeded, they differ from run to run.
void seedRandom(std::uint32_t seed);

/// One of 0 to `count` - 1.
int randomBelow(int count);

/// A number no further than `spread` from `middle`.
float randomAround(float middle, float spread);

}  // namespace engine
