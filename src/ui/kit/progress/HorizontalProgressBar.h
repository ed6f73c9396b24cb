#pragma once

#include "ui/kit/progress/ProgressBar.h"

namespace Components {

/// A progress bar that stretches its fill across the item that carries it.
class HorizontalProgressBar : public Components::ProgressBar
{
    Q_OBJECT
    QML_ELEMENT

public:
    void OnValidate() override
    {
        m_Width = GetRectTransform()->width();
        ProgressBar::OnValidate();
    }

    void SetFillAmount(float amount) override { ProgressImage()->setWidth(m_Width * amount); }

private:
    double m_Width = 0;
};

} // namespace Components
