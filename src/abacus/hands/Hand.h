#pragma once

#include "abacus/steps/AbacusStep.h"
#include "engine/core/Component.h"

class AbacusController;
class Animator;

namespace AR {

class Hands;

/// One demonstrating hand. Its parent, the carrier, glides to a rod, where a clip shows the move of the fingers.
class Hand : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, isRight, false)
    /// The fingertip that clears the rods in the slide.
    SCENE_OBJECT(finger)

public:
    using EndMoveCallback = Callback<float, bool>;

    using Component::Component;

    /// The name of the clip that shows an action, before combined moves are given their short names.
    static QString MoveName(const HandAction& action);

    void Init(Hands* pair);
    void Reset(EndMoveCallback action) { onEndMove = std::move(action); }
    Hand* Another() const;
    /// The rod being worked, counted from the right; -1 when idle.
    int Column() const { return animate && handAction ? handAction->column : -1; }

    void ToActionMove(const HandAction& action, float delay, bool isEndMoveEvent);
    void EndMove();
    /// `action` runs at the end of the clip. With `abacusAnimation` the beads follow the fingers.
    void Play(const QString& stateName, std::function<void()> action, bool abacusAnimation);
    /// To the final pose.
    void Move3();
    void ToStart();
    void ForceMoveToTarget() const { Carrier().SetLocalPosition(parentTarget); }
    void ToRelativeParentPosition(QVector3D shift) const;
    SceneObject Carrier() const { return Object().Parent(); }

    bool animate = false;
    std::optional<HandAction> handAction;
    HandType handType = HandType::Left;
    EndMoveCallback onEndMove;
    QString currentStateName;
    QVector3D parentTarget;

protected:
    void OnFrame() override;

private:
    void StartMove();
    void ClearPassedRods() const;

    QPointer<Hands> hands;
    QPointer<AbacusController> abacus;
    QPointer<Animator> animator;
    QString handPrefix;
    bool isEndMoveEvent = false;
    float offsetColumn = 0;
    QVector3D startPosition;
};

} // namespace AR
