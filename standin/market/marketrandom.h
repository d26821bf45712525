#pragma once

#include <QString>

#include <cmath>
#include <cstdint>

namespace tessaron::standin {

// A small, fast and fully specified generator (SplitMix64), so the simulated
// market is the same on every platform and every run for one seed.
class MarketRandom {
public:
    explicit MarketRandom(std::uint64_t seed) : m_state(seed) { }

    // A seed for one named stream of a generator, independent of the order in
    // which streams are asked for.
    static std::uint64_t derive(std::uint64_t seed, const QString &name, std::uint64_t salt = 0)
    {
        std::uint64_t h = seed ^ 0x9E3779B97F4A7C15ull ^ (salt * 0xBF58476D1CE4E5B9ull);
        for (const QChar c : name) {
            h ^= c.unicode();
            h *= 0x100000001B3ull;
        }
        return mix(h);
    }

    std::uint64_t next()
    {
        m_state += 0x9E3779B97F4A7C15ull;
        return mix(m_state);
    }
    // [0, 1)
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double uniform(double low, double high) { return low + (high - low) * uniform(); }
    // [0, bound)
    int below(int bound) { return bound <= 0 ? 0 : int(next() % std::uint64_t(bound)); }
    // Standard normal (Box-Muller, one value per call).
    double normal()
    {
        const double u1 = std::max(uniform(), 1e-12);
        const double u2 = uniform();
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
    }
    bool chance(double p) { return uniform() < p; }

private:
    static std::uint64_t mix(std::uint64_t z)
    {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t m_state;
};

} // namespace tessaron::standin
