#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Label.h"

/// The start screen.
class UIGreetings : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, versionText)

public:
    Q_INVOKABLE void OnStartBtn();

protected:
    void OnEnable() override;
    void OnFrame() override;
};
