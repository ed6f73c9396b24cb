#pragma once

#include "abacus/model/AbacusController.h"

/// The figures that the rods stand for, for as long as it is enabled.
class AbacusDigitsDisplay : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(AbacusController, abacus)
    /// One character for each rod; leading zeros are spaces.
    VIEW_STATE(QString, digits, Digits, {})

public:
    using Component::Component;

signals:
    void viewChanged();

protected:
    void OnFrame() override { SetDigits(QString::number(abacus->currentNumber).rightJustified(abacus->RodCount())); }
    void OnDisable() override { SetDigits({}); }
};
