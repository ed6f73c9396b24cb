#pragma once

#include <iterator>
#include <utility>

/// The game's random source. Not for secrets.
class Random
{
public:
    static void Seed(unsigned seed);

    /// From `min` up to but not including `max`; `min` when that leaves nothing.
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float Value() { return Range(0.0f, 1.0f); }

    template <class List>
    static void Shuffle(List& list)
    {
        for (int i = int(std::size(list)) - 1; i > 0; --i)
            std::swap(list[i], list[Range(0, i + 1)]);
    }
};
