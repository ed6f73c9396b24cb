#pragma once

#include "foundation/json/Json.h"

namespace Api::Types {

/// The counters behind a pupil's achievements.
struct Awards
{
    int cycles_over_50 = 0;
    int bracelet_count = 0;
    int olympic_wins = 0;
    int correct_actions = 0;

    JSON_RECORD(Awards, cycles_over_50, bracelet_count, olympic_wins, correct_actions)
};

} // namespace Api::Types

using Api::Types::Awards;
