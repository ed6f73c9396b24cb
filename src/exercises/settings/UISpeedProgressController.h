#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Surface.h"

/// Draws the speed as a row of leaves, one for each step. They are the surfaces below its object.
class UISpeedProgressController : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    void UpdateSpeedometer(int id) const
    {
        int step = 0;
        for (Surface* leaf : Object().GetComponentsInChildren<Surface>())
            leaf->setOpacity(step++ <= id ? 1 : 0);
        // The bar's slider stands at the step shown, so that a tap on any other step is a change.
        for (Slider* bar : Object().GetComponentsInChildren<Slider>())
            bar->SetValueWithoutNotify(float(id));
    }
};
