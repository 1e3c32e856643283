/*
 * One Mersenne Twister, built on first use and seeded from the clock, serves every draw.
 * SeedRandom replaces its seed, and all dice are built from Random.
 */
#include "platform/Random.h"

#include <chrono>
#include <random>

namespace plat {

namespace {
std::mt19937& engine()
{
    static std::mt19937 e(static_cast<quint32>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return e;
}
} // namespace

void Randomize()
{
    engine();
}

void SeedRandom(quint32 seed)
{
    engine().seed(seed);
}

int Random(int n)
{
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine());
}

int RollDie(int faces)
{
    // With 6 faces, Random(6) gives 0 to 5, so the roll is 1 to 6.
    return faces < 1 ? 1 : Random(faces) + 1;
}

int RollDice(int count, int faces)
{
    int sum = 0;
    for (int i = 0; i < count; ++i) sum += RollDie(faces);
    return sum;
}

} // namespace plat
