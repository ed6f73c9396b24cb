#pragma once

#include "engine/core/FrameLoop.h"

#include <cmath>

/// Steps the frame loop by hand, at 30 frames a second, for tests that need neither a window nor a server.
namespace Frames {

constexpr double Length = 1.0 / 30;

inline void Step(int count = 1)
{
    for (int i = 0; i < count; ++i)
        FrameLoop::Step(Length);
}

inline void Run(double seconds)
{
    Step(int(std::lround(seconds / Length)));
}

} // namespace Frames
