/*
 * Implements the seeded generators declared in noise.h. Random adds a fixed step to a 64-bit
 * counter and scrambles the result. Noise hashes integer lattice points into values, blends the
 * four corners around a point smoothly, and sums octaves at rising frequency.
 */
#include "noise.h"

#include <cmath>

namespace art {

std::uint64_t Random::next()
{
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Random::uniform(double low, double high)
{
    // The top 53 bits of next(), divided by 2^53, give a fraction in [0, 1), so the result never
    // reaches high.
    return low + (high - low) * static_cast<double>(next() >> 11) / 9007199254740992.0;
}

double Noise::lattice(int x, int y) const
{
    std::uint32_t h = m_seed ^ (static_cast<std::uint32_t>(x) * 374761393u) ^ (static_cast<std::uint32_t>(y) * 668265263u);
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The 24 bits divided by 0x7FFFFF span 0 to just over 2, and subtracting 1 gives about -1..1.
    return (h & 0xFFFFFF) / double(0x7FFFFF) - 1.0;
}

double Noise::value(double x, double y) const
{
    double fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    double tx = x - fx, ty = y - fy;
    // Smoothstep, 3t² - 2t³, flattens the blend near each lattice point: for example, t = 0.25
    // becomes 0.15625.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    double a = lattice(ix, iy), b = lattice(ix + 1, iy);
    double c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double Noise::fractal(double x, double y, int octaves) const
{
    double sum = 0, amplitude = 0.5, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += value(x, y) * amplitude;
        total += amplitude;
        x = x * 2.03 + 17.1;
        y = y * 2.03 + 5.3;
        amplitude *= 0.5;
    }
    // Dividing by the summed amplitudes keeps the result in value's range, whatever the number of
    // octaves.
    return sum / total;
}

}
