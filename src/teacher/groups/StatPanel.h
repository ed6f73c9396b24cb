#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "teacher/screens/PagePanel.h"

namespace Quillon {

/// A group's statistics. The server offers none yet, and the panel says so.
class StatPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, backButton)
    SCENE_TEMPLATE(studPref)
    SCENE_OBJECT(content)
    SCENE_REF(Label, statNotReadyTxt)

public:
    void Open() override;
    void Close() override;

protected:
    void OnCreate() override;
};

} // namespace Quillon
