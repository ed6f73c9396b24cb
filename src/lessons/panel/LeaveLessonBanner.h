#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Button.h"

/// Asks before a lesson is left for the setup of a new electronic abacus.
class LeaveLessonBanner : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, escBtn)
    SCENE_REF(Button, noBtn)

protected:
    void OnCreate() override;
};
