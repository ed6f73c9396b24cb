#pragma once

#include "abacus/model/AbacusColumn.h"

/// Lies across one rod; a clearing swipe that crosses its collider takes the rod's digit off the abacus.
class NullifyArea : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(AbacusColumn, abacusColumn)
    /// The rod's place value.
    SCENE_VALUE(int, digit, 1)

public:
    using Component::Component;

    void Nullify() { abacusColumn->CleanColumn(digit); }
};
