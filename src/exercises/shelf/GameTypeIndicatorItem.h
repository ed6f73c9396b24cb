#pragma once

#include "app/props/Clickable.h"

/// The chosen game's prop, which leads back to the shelf.
class GameTypeIndicatorItem : public Clickable
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void Clicked(const PressedObjects& components) override;
};
