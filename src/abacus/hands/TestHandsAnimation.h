#pragma once

#include "engine/core/Component.h"

namespace AR {
class AbacusAnimator;
}

namespace AR::Utils {

/// A developer's control for the hands: plays a chosen operation.
class TestHandsAnimation : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// A value of `GameType`.
    SCENE_VALUE(int, gameType, 0)
    SCENE_VALUE(int, leftNumber, 0)
    SCENE_VALUE(int, rightNumber, 0)

public:
    using Component::Component;

    Q_INVOKABLE void Run();
    Q_INVOKABLE void Stop();
    /// Hands out the next steps without waiting.
    Q_INVOKABLE void Next();
    Q_INVOKABLE void Add(int value);

protected:
    void OnEnable() override;

private:
    QPointer<AbacusAnimator> abacusAnimator;
};

} // namespace AR::Utils
