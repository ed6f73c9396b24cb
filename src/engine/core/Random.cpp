/*
 * Draws random numbers from one shared generator, securely seeded on first use; Seed makes the
 * sequence repeatable.
 */
#include "engine/core/Random.h"

#include <QRandomGenerator>

namespace {

QRandomGenerator& Generator()
{
    static QRandomGenerator generator = QRandomGenerator::securelySeeded();
    return generator;
}

} // namespace

void Random::Seed(unsigned seed)
{
    Generator().seed(seed);
}

int Random::Range(int min, int max)
{
    // Bounded in 64 bits, where max - min cannot overflow.
    return max > min ? int(Generator().bounded(qint64(min), qint64(max))) : min;
}

float Random::Range(float min, float max)
{
    return min + float(Generator().generateDouble()) * (max - min);
}
