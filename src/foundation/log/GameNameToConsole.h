#pragma once

#include "engine/core/Component.h"

/// A marker that scenes may carry; it has no behaviour.
class GameNameToConsole : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;
};
