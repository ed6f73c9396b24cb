#pragma once

#include "teacher/screens/PagePanel.h"

// Panels whose content is all in the scene.

namespace Quillon {

class HelpPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
};

class SettingsPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Quillon
