#include "platform/Random.h"

#include <chrono>
#include <random>

namespace platform {

namespace {

std::mt19937_64 &generator()
{
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

} // namespace

void Random::reseedFromClock()
{
    static unsigned long long reseeds = 0;
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The count of reseeds keeps seeds apart when the clock has not moved.
    const auto t = static_cast<unsigned long long>(ticks);
    ++reseeds;
    std::seed_seq seed{unsigned(t), unsigned(t >> 32), unsigned(reseeds), unsigned(reseeds >> 32)};
    generator().seed(seed);
}

double Random::next()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator());
}

} // namespace platform
