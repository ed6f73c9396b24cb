#pragma once

#include <QColor>

#include "engine/core/Component.h"
#include "ui/props/RangeFloat.h"

class AbacusColumn;
class AbacusController;

/// One bead, or a hidden spacer that marks a place on the rod. Its local y grows down the rod.
class AbacusKnuckle : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Init(AbacusController* controller);

    bool IsTop() const { return value == 5; }
    int LastDeltaDir() const { return _lastDelta < 0 ? -1 : 1; }
    /// `value` from the middle of the bead's travel to the beam, else 0.
    int GetValue() const;

    void OnClick();
    /// Follows a finger at the world point `pos`, pushing the neighbours that are in the way.
    void Move(float yDelta, QVector3D pos);
    void Move(QVector3D position);
    /// Whether `knuckle` overlaps this bead.
    bool CheckDistance(const AbacusKnuckle* knuckle) const;

    void Paint(const QColor& material) const;
    void Clear(const QColor& material) const { Paint(material); }

    QPointer<AbacusColumn> column;
    RangeFloat posRange{0, 0};
    /// The neighbouring lower beads, towards the beam and away from it.
    QPointer<AbacusKnuckle> top;
    QPointer<AbacusKnuckle> bottom;
    float offset = 0;
    float startY = 0;
    int value = 0;
    /// From the point at which the bead is held to the finger's point on the abacus plane.
    QVector3D pressPos;
    QPointer<AbacusController> abacus;

private:
    float Y() const { return Object().LocalPosition().y(); }
    void SetY(float y);
    void MoveNerear(float yDelta);

    float _lastDelta = 0;
};
