#pragma once

#include "engine/core/Component.h"

/// Makes the grandpa wave when the collider beside it is pressed.
class DedTrigger : public Component
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreate() override;
};
