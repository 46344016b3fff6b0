#include "platform/Random.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace platform {

namespace {

// xoshiro256** with its state filled by splitmix64: cheap to reseed, as every draw of a
// question reseeds from the clock.
struct Generator
{
    std::uint64_t s[4];

    void seed(std::uint64_t value)
    {
        for (std::uint64_t &word : s) {
            value += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = value;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }

    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t next()
    {
        const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 45);
        return result;
    }
};

Generator &generator()
{
    static Generator engine = [] {
        Generator g{};
        g.seed(std::random_device{}());
        return g;
    }();
    return engine;
}

} // namespace

void Random::reseedFromClock()
{
    static std::uint64_t reseeds = 0;
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The count of reseeds keeps seeds apart when the clock has not moved.
    ++reseeds;
    generator().seed(static_cast<std::uint64_t>(ticks) ^ (reseeds * 0xD1B54A32D192ED03ull));
}

double Random::next()
{
    // The top 53 bits make a double uniform in [0, 1).
    return static_cast<double>(generator().next() >> 11) * 0x1.0p-53;
}

} // namespace platform
