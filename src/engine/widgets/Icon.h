#pragma once

#include "engine/widgets/Widget.h"

/// One of content/icons, in one colour.
class Icon : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(IconBase)
    WIDGET_STATE(QString, name, Name, {})
    WIDGET_STATE(QColor, color, Color, Theme::Ink())
};
