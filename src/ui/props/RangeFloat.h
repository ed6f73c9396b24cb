#pragma once

/// Two ends, kept in the order given.
struct RangeFloat
{
    RangeFloat(float from, float to) : min(from), max(to) {}

    float Center() const { return min + (max - min) * 0.5f; }

    float min;
    float max;
};
