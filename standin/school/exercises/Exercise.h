#pragma once

#include "standin/school/exercises/BeadRules.h"

#include <random>
#include <vector>

namespace Standin {

/// What a pupil asks to practise. docs/standin-school.md says what each option means.
struct Exercise
{
    static constexpr int MostDigits = 5;
    static constexpr int MostNumbers = 1000;

    enum class Game { PlusMinus, Plus, Minus };
    enum class Shape { Any, Symmetric, Round };

    Game game = Game::PlusMinus;
    /// None means the game's lowest. Plus and Minus begin with the friends.
    BeadRules::Topics topics;
    int digits = 1;
    int count = 2;
    Shape shape = Shape::Any;
    /// 0, 50 or 100.
    int base = 0;
    bool random = false;
};

/// The signed numbers of one exercise.
std::vector<int> Generate(const Exercise& exercise, std::mt19937& random);

/// A number of that many digits that is worth multiplying: not 1, and not ending in 0.
int Multiplicand(int digits, std::mt19937& random);

} // namespace Standin
