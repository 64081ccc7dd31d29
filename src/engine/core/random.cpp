/*
 * Both number functions draw from one generator shared by the whole program, without a lock, so
 * the order of calls decides each result.
 */
#include "engine/core/random.h"

#include <random>

namespace engine {
namespace {

std::mt19937 generator{std::random_device{}()};

}  // namespace

void seedRandom(std::uint32_t seed) {
    generator.seed(seed);
}

int randomBelow(int count) {
    return std::uniform_int_distribution{0, count - 1}(generator);
}

float randomAround(float middle, float spread) {
    return middle + spread * std::uniform_real_distribution{-1.0f, 1.0f}(generator);
}

}  // namespace engine
