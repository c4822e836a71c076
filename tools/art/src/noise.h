#pragma once
// Deterministic randomness: every picture draws from generators with fixed seeds, so a rebuild
// gives the same bytes.
#include <cstdint>

namespace art {

// A small fast generator (splitmix64); the same seed gives the same numbers everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next();
    double uniform(double low = 0, double high = 1);
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t m_state;
};

// Smooth value noise in about -1..1, and its sum over octaves.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_seed(seed) {}
    double value(double x, double y) const;
    double fractal(double x, double y, int octaves = 4) const;

private:
    double lattice(int x, int y) const;
    std::uint32_t m_seed;
};

}
