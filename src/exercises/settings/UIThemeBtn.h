#pragma once

#include "engine/core/Component.h"

/// Marks a button of the topic chooser with its level, or with its digit.
class UIThemeBtn : public Component
{
    Q_OBJECT
    QML_ELEMENT
    // "id" is taken in QML.
    Q_PROPERTY(int level MEMBER id)
    /// A `ThemeType`.
    SCENE_VALUE(int, themeType, 0)

public:
    Q_INVOKABLE void OnClick() const;

    int id = 0;
};
