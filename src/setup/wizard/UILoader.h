#pragma once

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/widgets/FillBar.h"

namespace EKelintaWiFi::UI {

/// A ring that fills and then empties, over and over: the first fill is its head, the second what is left of its tail.
class UILoader : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, isIndeterminate, true)
    SCENE_REF(FillBar, fillArea1)
    SCENE_REF(FillBar, fillArea2)
    SCENE_VALUE(float, fillDelta, 1)
    SCENE_VALUE(float, speed, 1)

protected:
    void OnFrame() override
    {
        if (!isIndeterminate)
            return;
        const float step = speed * Time::Delta();
        const float head = std::min(fillArea1->FillAmount() + step, 1.0f);
        fillArea1->SetFillAmount(head);
        if (head < 1) {
            fillArea2->SetFillAmount(std::clamp(1 - (head - fillDelta), 0.0f, 1.0f));
            return;
        }
        fillArea2->SetFillAmount(std::max(fillArea2->FillAmount() - step, 0.0f));
        if (fillArea2->FillAmount() == 0)
            fillArea1->SetFillAmount(0);
    }
};

} // namespace EKelintaWiFi::UI
