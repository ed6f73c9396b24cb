#pragma once

#include "engine/widgets/Widget.h"

/// Shows a share from 0 to 1: as a bar (`FillBar`), or clockwise from the top (`FillRing`).
class FillBar : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(FillBarBase)
    WIDGET_STATE(float, fillAmount, FillAmount, 0)
    WIDGET_STATE(QColor, color, Color, Theme::Leaf())
};
