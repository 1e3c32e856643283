#pragma once
// The program's one random generator, seeded once from the clock. Reseeding
// before each draw (as older code did) is a no-op here: reseeding in a loop
// would give equal draws. Tests seed it with SeedRandom.
#include <QtGlobal>

namespace plat {

// Seeds from the clock the first time; later calls do nothing.
void Randomize();
// Seeds with a fixed value (tests).
void SeedRandom(quint32 seed);
// A whole number from 0 to n-1; 0 when n <= 0.
int Random(int n);
// A die of `faces` faces: 1..faces; a die of fewer than 1 face gives 1.
int RollDie(int faces);
// NdX: the sum of `count` dice of `faces` faces.
int RollDice(int count, int faces);

} // namespace plat
