#pragma once

#include "abacus/hands/Hand.h"
#include "abacus/model/AbacusController.h"

namespace AR {

/// The pair of hands, and how they move.
class Hands : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(AR::Hand, leftHand)
    SCENE_REF(AR::Hand, rightHand)
    /// Of the carriers, in metres a second.
    SCENE_VALUE(float, speed, 2)
    /// How far a hand comes inwards and up from its resting place to work.
    SCENE_VALUE(float, horizontalOffset, 1)
    SCENE_VALUE(float, verticalOffset, 1)
    SCENE_REF(AbacusController, abacus)

public:
    using Component::Component;

    /// Five and some ones moved the same way have one clip of their own: "plus_5_plus_2" is "plus_7".
    static QString AnimationNameToFbxName(const QString& handPrefix, const QString& stateName);

    void Reset(const Hand::EndMoveCallback& callback);
    void ToStart();
    void ForceMoveToTarget();
    void ToRelativeParentPosition(QVector3D shift);
    void Activate() { SetHandsEnabled(true); }
    void Disable() { SetHandsEnabled(false); }
    bool IsMoving() const { return leftHand->animate || rightHand->animate; }

protected:
    void OnCreate() override;

private:
    std::array<Hand*, 2> Both() const { return {leftHand, rightHand}; }
    void SetHandsEnabled(bool enabled);
};

} // namespace AR
