#pragma once

#include "engine/core/Component.h"
#include "net/records/GameType.h"

namespace Quillon {

/// What belongs to one tab of the class game settings.
class GamePanelType : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(GameTypes::GameType, gameType, GameType::Dad)
    /// Shown only with this tab.
    SCENE_OBJECTS(panels)
    /// Shown in place of the general settings, unless there are none.
    SCENE_OBJECTS(settings)
};

} // namespace Quillon
