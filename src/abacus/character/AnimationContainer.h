#pragma once

#include "engine/core/Callback.h"

#include <QString>

enum class Reaction { Wave, Happy, Angry, Dance, EatSushi };

enum class Grip { Top = 0, Middle = 1, Unchanged };

/// One entry of the grandpa's queue of reactions.
struct AnimationContainer
{
    Reaction triggerId = Reaction::Wave;
    /// Seconds until the entry counts as finished; 0 or less gives it a moment.
    float fixedDelay = 0;
    /// The variant, for a reaction that has several.
    std::optional<int> paramIdValue;
    bool showStaff = false;
    Grip gripType = Grip::Top;
    /// Both are called when the entry ends, in this order.
    Callback<bool> callback;
    Action callbackAction;

    /// "Wave", "Happy2".
    QString ClipName() const
    {
        static constexpr std::array Names{"Wave", "Happy", "Angry", "Dance", "EatSushi"};
        return Names[size_t(triggerId)] + (paramIdValue ? QString::number(*paramIdValue) : QString());
    }
};
