#pragma once

#include "abacus/model/AbacusController.h"
#include "abacus/touch/TouchLayer.h"
#include "engine/core/Singleton.h"
#include "engine/world/Physics.h"

namespace School {

/// Lets the pupil tap and drag beads, and clear rods with a long swipe to the left. Its carrier is a `TouchLayer`.
class AbacusNew : public Component, public Singleton<AbacusNew>
{
    Q_OBJECT
    QML_ELEMENT
    /// Optional: shows the number.
    SCENE_REF(Label, resultText)
    /// Optional: an item of the stage that follows a drag.
    SCENE_OBJECT(testMarker)
    /// Lies along the abacus, its local z pointing up the frame.
    SCENE_OBJECT(abacusPlane)
    SCENE_REF(AbacusController, abacusController)
    /// Seconds without a finger down after which dragged beads snap into place.
    SCENE_VALUE(float, fixAbacusDelay, 0.5f)
    /// By default the camera that shows the abacus.
    SCENE_OBJECT(abacusCamera)
    SCENE_VALUE(float, minDistanceSwipe, 400)

public:
    using Component::Component;

    void OnPointerDown(const PointerEvent& event);
    void OnPointerUp(const PointerEvent& event);
    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);

    /// Reads the number from the beads; with `neeedAnim` they then slide into their places.
    void FixAbacus(bool neeedAnim);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Init();
    std::optional<RaycastHit> Cast(QPointF position, const QString& layer) const;
    std::pair<AbacusKnuckle*, QVector3D> GetKnuckleFromRaycast(QPointF position) const;
    QVector3D GetWorldPosition(QPointF position) const;
    float GetAbacusDelta(const PointerEvent& event) const;
    void KnuckleMove(int pointerId, AbacusKnuckle* under, float yDelta, QVector3D pos);
    bool CheckDirectionAndLength() const;
    void NullifyCrossedRods();

    QPointer<TouchLayer> _layer;
    std::map<int, QPointer<AbacusKnuckle>> _knuckles;
    float _timer = 0;
    bool _clickActive = false;
    QPointer<AbacusKnuckle> _clickedKnuckle;
    bool _needFix = false;
    float fingerDownPosition = 0;
    float fingerUpPosition = 0;
    QVector3D startPointV;
    QVector3D endPointV;
};

} // namespace School
