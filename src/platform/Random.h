#pragma once

namespace platform {

// The run-wide source of pseudo-random numbers.
class Random
{
public:
    // Reseeds from the clock; two reseeds within one tick of the clock still give
    // independent sequences.
    static void reseedFromClock();
    // Uniform in [0, 1).
    static double next();
};

} // namespace platform
