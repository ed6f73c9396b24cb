#pragma once

#include "engine/core/Component.h"

/// Lets the grandpa's staff glide between two grips of his hand, and sets off its fireworks.
class StaffController : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(staffObject)
    SCENE_OBJECT(topGrip)
    SCENE_OBJECT(middleGrip)
    SCENE_TEMPLATE(fireworks)
    SCENE_OBJECT(staffTop)

public:
    void SetVisibility(bool showStaff) const;
    void GripTop();
    void GripMiddle();
    void FireworksExplosion() const;

protected:
    void OnFrame() override;

private:
    /// The staff is still on its way into that grip.
    bool top = false;
    bool middle = false;
};
